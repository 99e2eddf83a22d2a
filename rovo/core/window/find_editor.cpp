#include "rovo/core/window/find_editor.h"

#include "platform/codec.h"

namespace rovo {

const std::string& EditorDisplayName() {
  static const std::string name = platform::Utf8ToSjis("ろーぼ");
  return name;
}

std::string SjisUpper(const std::string& s) {
  std::string out = s;
  for (size_t i = 0; i < out.size(); ++i) {
    if (platform::IsSjisLeadByte(static_cast<unsigned char>(out[i]))) {
      ++i;
    } else if (out[i] >= 'a' && out[i] <= 'z') {
      out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
  }
  return out;
}

std::optional<platform::WindowId> FindEditorWithFile(platform::WindowBus& bus,
                                                     const std::string& path) {
  const std::string name = SjisUpper(EditorDisplayName());
  const std::string wanted = SjisUpper(path);
  for (const platform::WindowInfo& window : bus.Windows()) {
    if (window.title.empty()) continue;
    std::string title = SjisUpper(window.title);
    if (title.starts_with(name) && title.find(wanted) != std::string::npos) return window.id;
  }
  return std::nullopt;
}

}  // namespace rovo
