// Types a symbol into the editor used last: the editor is switched to romaji
// input, the symbol's characters and key-downs are posted, and the editor's
// input method is switched back (protocols/symbol_panel.h). Messages are
// posted, never waited for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/window_bus/window_registry.h"
#include "protocols/editor_window.h"

namespace platform {
class WindowBus;
}  // namespace platform

namespace rvkigou {

struct Symbol;

// How the panel reaches the editor; the bus in the program, a recorder in tests.
class EditorLink {
 public:
  virtual ~EditorLink() = default;
  virtual void PostToEditor(uint32_t message, uint64_t wparam, int64_t lparam) = 0;
  virtual void BringEditorToTop() = 0;
};

void TypeSymbol(EditorLink& editor, const Symbol& symbol);

// A click on the button of that name: its symbol typed (when the name is a
// symbol button's), then the editor brought back to the top either way.
void ButtonClicked(EditorLink& editor, std::string_view button_name);

// The editor window classes tried in turn: only the last is the editor's,
// the others find nothing on this system.
inline constexpr const char* kEditorClasses[] = {"AfxFrameOrView", "AfxFrameOrView42s",
                                                 protocols::editor_window::kFrameClass};

// Each message goes to the first window of each editor class in window order.
class BusEditorLink : public EditorLink {
 public:
  explicit BusEditorLink(platform::WindowBus& bus) : bus_(bus) {}
  void PostToEditor(uint32_t message, uint64_t wparam, int64_t lparam) override;
  void BringEditorToTop() override;

 private:
  // The first window of each editor class, in window order.
  std::vector<platform::WindowId> FindEditors();

  platform::WindowBus& bus_;
  std::optional<std::vector<platform::WindowId>> burst_editors_;
};

}  // namespace rvkigou
