#include "rovo/core/window/find_editor.h"

#include "platform/codec.h"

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

std::optional<platform::WindowId> FindEditorWithFile(platform::WindowBus& bus,
                                                     const std::string& path) {
  for (const platform::WindowInfo& window : bus.Windows()) {
    if (TitleShowsFile(window.title, path)) return window.id;
  }
  return std::nullopt;
}

}  // namespace rovo
