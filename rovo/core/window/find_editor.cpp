#include "rovo/core/window/find_editor.h"

#include "platform/codec.h"
#include "platform/process_paths.h"

namespace rovo {

const std::string& EditorDisplayName() {
  static const std::string name = platform::Utf8ToSjis("ろーぼ");
  return name;
}

bool TitleShowsFile(const std::string& title, const std::string& path) {
  // The path is the title's last field, after the modified mark ("*" or " ").
  // Matching it anywhere would take "/home/u/a.vka" for "/mnt/home/u/a.vka",
  // and Linux file names differ by case, so the match is exact.
  if (path.empty() || !title.starts_with(EditorDisplayName()) || !title.ends_with(path))
    return false;
  size_t start = title.size() - path.size();
  return start > 0 && (title[start - 1] == ' ' || title[start - 1] == '*');
}

bool TitleShowsSameFile(const std::string& title, const std::string& path) {
  if (TitleShowsFile(title, path)) return true;
  if (path.empty() || !title.starts_with(EditorDisplayName())) return false;
  // One book reached under two names (a linked folder, a hard link) is one
  // book: the title's path field is matched by the file it names.
  const std::string wanted = platform::SjisToUtf8(path);
  for (size_t i = EditorDisplayName().size(); i + 1 < title.size(); ++i) {
    if (title[i + 1] != '/' || (title[i] != ' ' && title[i] != '*')) continue;
    const std::string shown = platform::SjisToUtf8(std::string_view(title).substr(i + 1));
    if (shown != wanted && platform::FileExists(shown) && platform::IsSameFile(shown, wanted))
      return true;
  }
  return false;
}

std::optional<platform::WindowId> FindEditorWithFile(platform::WindowBus& bus,
                                                     const std::string& path) {
  for (const platform::WindowInfo& window : bus.Windows()) {
    if (TitleShowsSameFile(window.title, path)) return window.id;
  }
  return std::nullopt;
}

}  // namespace rovo
