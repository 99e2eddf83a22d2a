// EditorScreen as assistive tools read it: the caret row in the form the
// window shows it.
#include <algorithm>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/settings/option_store.h"

namespace rovo::screen {

AccessibleView EditorScreen::Accessible() {
  AccessibleView view;
  const unsigned row = document_.CursorRow();
  std::string line;
  if (document_ready_ && RowLine(row, line)) {
    // The kana display translates the row from the state the rows above
    // leave, exactly as it is drawn; one character per cell either way.
    view.line =
        Settings().text_display ? ReadableScreenText(RowText(row, line)) : BraillePatterns(line);
    view.caret = static_cast<int>(std::min<size_t>(document_.CursorColumn(), view.line.size()));
  }
  view.name = band_reading_.empty() ? std::u16string(kEditingAreaName) : band_reading_;
  if (document_.LineCount() > 0)
    view.description = AccessibleStatus(ReadTitleFields(document_, options_, std::nullopt, {}));
  return view;
}

void EditorScreen::RouteCaret(unsigned column) {
  document_.SetCaret(column, document_.CursorRow());
  PlaceCaret();
  UpdateTitle();
}

}  // namespace rovo::screen
