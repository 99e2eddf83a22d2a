/*
 * A click looks its button name up, posts the symbol's keys between a start and an end message,
 * then raises the editor. BusEditorLink keeps the window ids found at the start message until the
 * end message, so a whole burst goes to the same windows. Raising the editor looks them up anew.
 */
#include "rvkigou/core/symbol_typist.h"

#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "protocols/symbol_panel.h"
#include "rvkigou/core/symbol_table.h"

namespace rvkigou {

using protocols::editor_window::kCharacterMessage;
using protocols::editor_window::kKeyDownMessage;
using protocols::symbol_panel::kTypingEndMessage;
using protocols::symbol_panel::kTypingStartMessage;

void TypeSymbol(EditorLink& editor, const Symbol& symbol) {
  editor.PostToEditor(kTypingStartMessage, 0, 0);
  for (const PostedKey& key : PostedKeys(symbol)) {
    editor.PostToEditor(key.kind == PostedKey::kKeyDown ? kKeyDownMessage : kCharacterMessage,
                        key.code, 0);
  }
  editor.PostToEditor(kTypingEndMessage, 0, 0);
}

void ButtonClicked(EditorLink& editor, std::string_view button_name) {
  if (const Symbol* symbol = FindSymbolByButton(button_name)) TypeSymbol(editor, *symbol);
  editor.BringEditorToTop();
}

std::vector<platform::WindowId> BusEditorLink::FindEditors() {
  const std::vector<platform::WindowInfo> windows = bus_.Windows();
  std::vector<platform::WindowId> editors;
  for (const char* window_class : kEditorClasses) {
    for (const platform::WindowInfo& info : windows) {
      if (info.window_class == window_class) {
        editors.push_back(info.id);
        break;
      }
    }
  }
  return editors;
}

// The editors are looked up once a burst: reading the window list for each
// of its messages made a symbol several times slower than typing it.
void BusEditorLink::PostToEditor(uint32_t message, uint64_t wparam, int64_t lparam) {
  // A start message looks again even if a list is still held. An empty list counts as held too, so
  // a burst with no editor running searches once and posts nothing.
  if (message == kTypingStartMessage || !burst_editors_) burst_editors_ = FindEditors();
  for (platform::WindowId editor : *burst_editors_)
    bus_.PostMessage(editor, message, wparam, lparam);
  // Dropped only after the end message has gone out, since that message needs the list as well.
  if (message == kTypingEndMessage) burst_editors_.reset();
}

void BusEditorLink::BringEditorToTop() {
  for (platform::WindowId editor : FindEditors()) bus_.BringToTop(editor);
}

}  // namespace rvkigou
