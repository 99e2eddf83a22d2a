#include "rvkigou/core/symbol_typist.h"

#include "platform/window_bus/window_bus.h"
#include "rvkigou/core/symbol_table.h"

namespace rvkigou {

void TypeSymbol(EditorLink& editor, const Symbol& symbol) {
  editor.PostToEditor(kSaveMethodAndUseRomaji, 0, 0);
  for (const PostedKey& key : PostedKeys(symbol)) {
    editor.PostToEditor(key.kind == PostedKey::kKeyDown ? kKeyDownMessage : kCharacterMessage,
                        key.code, 0);
  }
  editor.PostToEditor(kRestoreMethod, 0, 0);
}

void ButtonClicked(EditorLink& editor, std::string_view button_name) {
  if (const Symbol* symbol = FindSymbolByButton(button_name)) TypeSymbol(editor, *symbol);
  editor.BringEditorToTop();
}

void BusEditorLink::PostToEditor(uint32_t message, uint64_t wparam, int64_t lparam) {
  for (const char* window_class : kEditorClasses) {
    if (auto editor = bus_.FindWindow(window_class, std::nullopt)) {
      bus_.PostMessage(*editor, message, wparam, lparam);
    }
  }
}

void BusEditorLink::BringEditorToTop() {
  for (const char* window_class : kEditorClasses) {
    if (auto editor = bus_.FindWindow(window_class, std::nullopt)) bus_.BringToTop(*editor);
  }
}

}  // namespace rvkigou
