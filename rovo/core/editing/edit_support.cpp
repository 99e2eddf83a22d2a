/*
 * Converts between body indexes and document lines, measures and pads text, and steps the caret
 * between rows. With page-line processing on, the first line of each page is a page line held
 * outside the body, which is what the index arithmetic accounts for. The row steps keep the column
 * and move the window when the caret is at the screen's edge.
 */
#include "rovo/core/editing/edit_support.h"

namespace rovo {

size_t LineOfBody(const DocumentLayout& layout, size_t body_index) {
  if (!layout.page_line_processing) return body_index;
  size_t per_page = layout.lines_per_page - 1;
  return body_index + body_index / per_page + 1;
}

std::optional<size_t> BodyOfLine(const DocumentLayout& layout, size_t line) {
  if (!layout.page_line_processing) return line;
  if (line % layout.lines_per_page == 0) return std::nullopt;
  return line - line / layout.lines_per_page - 1;
}

bool IsAllBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

size_t TextEnd(const std::string& text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string TrimRight(std::string text) {
  text.resize(TextEnd(text));
  return text;
}

unsigned StepRowDown(BrailleDocument& document) {
  unsigned rows = document.Layout().screen_rows;
  unsigned row = document.CursorRow();
  if (row + 1 < rows) {
    document.SetCaret(document.CursorColumn(), row + 1);
    return 0;
  }
  // From the last of 20 rows this is 19 + 2 - 20 = 1 line.
  document.SetTopLine(document.GetTopLine() + (row + 2 - rows));
  document.SetCaret(document.CursorColumn(), rows - 1);
  return 1;
}

void StepRowUp(BrailleDocument& document) {
  unsigned row = document.CursorRow();
  if (row > 0) {
    document.SetCaret(document.CursorColumn(), row - 1);
  } else if (document.GetTopLine() > 0) {
    document.SetTopLine(document.GetTopLine() - 1);
  }
}

unsigned LeavePageLineDown(BrailleDocument& document) {
  if (!document.IsPageLineRow(document.CursorRow())) return 0;
  return StepRowDown(document);
}

void LeavePageLineUp(BrailleDocument& document) {
  if (document.IsPageLineRow(document.CursorRow()) && document.CaretLine() > 0) StepRowUp(document);
}

void CaretDownLikeKey(BrailleDocument& document) {
  if (document.CaretLine() + 1 >= document.LineCount()) return;
  StepRowDown(document);
  if (document.IsPageLineRow(document.CursorRow()) &&
      document.CaretLine() + 1 < document.LineCount())
    StepRowDown(document);
}

}  // namespace rovo
