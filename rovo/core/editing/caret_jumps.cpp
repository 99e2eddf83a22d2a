/*
 * Moves the caret by words, to a page's top or bottom and to the screen's last row. The caret is a
 * column and a screen row, so a jump to another line may also have to move the window's top line.
 * Line text is read through ExistingLine, which checks the document's length first. The page jumps
 * also record which edge was reached, and PageEdgeToggle uses that to choose the next one.
 */
#include "rovo/core/editing/caret_jumps.h"

#include <algorithm>

#include "rovo/core/editing/edit_support.h"

namespace rovo {

namespace {

// The text of the row's line; false past the document's end, where reading
// would create page lines.
bool ExistingLine(BrailleDocument& document, unsigned row, std::string& line) {
  return document.GetTopLine() + row < document.LineCount() && document.GetScreenLine(row, line);
}

}  // namespace

unsigned LineEndColumn(BrailleDocument& document, unsigned row) {
  std::string line;
  if (!ExistingLine(document, row, line)) return 0;
  size_t end = TextEnd(line);
  if (end == 0) return 0;
  size_t cpl = document.Layout().cells_per_line;
  // Ten cells of text give column 11; 31 cells on a 32-cell line would give 32 and are held at 31.
  return static_cast<unsigned>(std::min(end + 1, cpl - 1));
}

void WordLeft(BrailleDocument& document) {
  if (document.CaretLine() == 0 && document.CursorColumn() == 0) return;
  if (document.CursorColumn() == 0) {
    // Starting from the last column makes the search below find the last word of the line above.
    // StepRowUp keeps this column and scrolls if the caret is on the top row.
    document.SetCaret(document.Layout().cells_per_line - 1, document.CursorRow());
    StepRowUp(document);
  }
  std::string line;
  if (!ExistingLine(document, document.CursorRow(), line)) return;
  size_t c = document.CursorColumn();
  if (c >= line.size()) {
    c = line.empty() ? 0 : line.size() - 1;
  } else if (line[c] != ' ' && c > 0) {
    // Stepping off the current cell lets a caret at a word's start reach the word before: in "AB
    // CD EF" column 3 becomes 2, the blank is skipped to 1, and the word start is 0.
    --c;
  }
  while (c > 0 && line[c] == ' ') --c;
  while (c > 0 && line[c - 1] != ' ') --c;
  document.SetCaret(static_cast<unsigned>(c), document.CursorRow());
}

void WordRight(BrailleDocument& document) {
  std::string line;
  if (!ExistingLine(document, document.CursorRow(), line)) return;
  size_t blank = line.find(' ', document.CursorColumn());
  // Trailing blanks yield no next word, the same as no blank at all, so both cases go on to the
  // next line.
  size_t next = blank == std::string::npos ? blank : line.find_first_not_of(' ', blank);
  if (next != std::string::npos) {
    document.SetCaret(static_cast<unsigned>(next), document.CursorRow());
    return;
  }
  // Checked before the column is reset, so that on the last line the caret stays where it is.
  if (document.CaretLine() + 1 >= document.LineCount()) return;
  document.SetCaret(0, document.CursorRow());
  CaretDownLikeKey(document);
}

void PageTop(BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  document.SetTopLine(layout.lines_per_page * (document.CaretPage() - 1));
  document.SetCaret(0, layout.page_line_processing ? 1 : 0);
  document.SetPageEdgeToggle(1);
}

void PageBottom(BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  document.SetPageEdgeToggle(0);
  size_t first = layout.lines_per_page * (document.CaretPage() - 1);
  size_t last = first + layout.lines_per_page - 1;
  size_t count = document.LineCount();
  size_t top = first;
  size_t row;
  if (last < count) {
    if (layout.screen_rows < layout.lines_per_page) {
      top = last - (layout.screen_rows - 1);
      row = layout.screen_rows - 1;
    } else {
      row = layout.lines_per_page - 1;
    }
  } else {
    row = count > first ? count - 1 - first : 0;
  }
  // A partial page longer than the screen keeps the caret on the screen.
  if (row >= layout.screen_rows) {
    top += row - (layout.screen_rows - 1);
    row = layout.screen_rows - 1;
  }
  // The top line must be set before LineEndColumn is called, because that reads the line shown at
  // the given row.
  document.SetTopLine(top);
  document.SetCaret(0, static_cast<unsigned>(row));
  document.SetCaret(LineEndColumn(document, static_cast<unsigned>(row)),
                    static_cast<unsigned>(row));
}

void PageEdgeToggle(BrailleDocument& document) {
  // PageTop stores 1 and PageBottom stores 0, so repeated calls alternate.
  if (document.PageEdgeToggle() == 1) {
    PageBottom(document);
  } else {
    PageTop(document);
  }
}

void ScreenBottom(BrailleDocument& document) {
  unsigned row = document.Layout().screen_rows - 1;
  document.SetCaret(LineEndColumn(document, row), row);
}

}  // namespace rovo
