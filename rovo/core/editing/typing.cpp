/*
 * Builds the caret line's new text, stores it, then moves the caret. InsertTyped and InsertChord
 * read the line, pad it, put the cells in and hand the result to FinishTyping with the column just
 * past them. StoreLine trims, cuts or wraps the line, and after a wrap also tells whether the
 * caret leaves its row. The caret has to stay on the old row until the line is stored and a next
 * line exists.
 */
#include "rovo/core/editing/typing.h"

#include <algorithm>

#include "rovo/core/editing/word_wrap.h"
#include "rovo/core/input/input_methods.h"

namespace rovo {
namespace {

// What StoreLine tells FinishTyping; the defaults describe a line stored in place, with one row to
// redraw.
struct Placement {
  bool wrapped = false;
  bool whole_screen = false;
  size_t lines_changed = 1;
  std::optional<unsigned> next_column;  // wrapped only
};

// The caret's column on the next row when its cell went into the wrapped tail;
// nothing when it stays on its row.
std::optional<unsigned> ColumnAfterWrap(const std::string& text, size_t cpl, unsigned column,
                                        bool next_is_page_line) {
  size_t n = text.size();
  size_t b = text.substr(0, std::min(cpl, n)).rfind(' ');
  if (IsAllBlank(text)) return column > cpl ? column - cpl : 0;
  if (b == std::string::npos) {
    if (column < cpl) return std::nullopt;
    // With no blank the line is cut at the width: 33 cells at cpl 32 leave one in the tail, and
    // the caret goes to column 1, just after it.
    return static_cast<unsigned>(n - cpl);
  }
  if (column == cpl) return next_is_page_line ? 0 : static_cast<unsigned>(n - b - 2);
  // The tail starts after the blank, so with b 28 a caret at 30 lands in column 1; a caret at or
  // before the blank stays.
  if (column > b) return static_cast<unsigned>(column - b - 1);
  return std::nullopt;
}

// Stores the grown caret line: trimmed when its text still fits, cut on a
// page line, wrapped into the paragraph on a body line (the text handed on,
// not copied: a line may be very long).
Placement StoreLine(BrailleDocument& document, size_t line, std::string text, unsigned column) {
  DocumentLayout layout = document.Layout();
  size_t cpl = layout.cells_per_line;
  size_t end = TextEnd(text);
  // A chord's line comes padded to the full width, so its trailing blanks must not count as
  // overflow: 32 cells with one inserted are 33, yet they are wrapped only if the text itself
  // passes 32. An end of 0 leaves the line at its length.
  if (text.size() >= cpl && end > 0 && end <= cpl) text.resize(end);
  Placement placement;
  std::optional<size_t> body = BodyOfLine(layout, line);
  if (text.size() <= cpl || !body) {
    document.PutLine(line, text.size() > cpl ? text.substr(0, cpl) : text, PutHow::kReplace);
    return placement;
  }
  // Worked out before the wrap, which takes the text away and changes the lines below.
  placement.next_column =
      ColumnAfterWrap(text, cpl, column, document.IsPageLineRow(document.CursorRow() + 1));
  FlowOutcome flow = WrapBody(document, *body, std::move(text));
  placement.wrapped = true;
  placement.whole_screen = flow.whole_screen;
  placement.lines_changed = flow.lines_changed;
  return placement;
}

// Makes the line after the caret line exist, with its page line when the
// new line opens a page.
void EnsureNextLine(BrailleDocument& document) {
  size_t next = document.CaretLine() + 1;
  std::string ignored;
  if (document.GetLine(next, ignored)) {
    // When the next row is a page line, the line after it must exist too, since the caret passes
    // over the page line.
    if (!document.IsPageLineRow(document.CursorRow() + 1)) return;
    if (document.GetLine(next + 1, ignored)) return;
  }
  document.body().push_back(kBlankLine);
  document.marks().modified = true;
  DocumentLayout layout = document.Layout();
  if (layout.page_line_processing) {
    size_t last = LineOfBody(layout, document.body().size() - 1);
    document.GetLine(last - last % layout.lines_per_page, ignored);
  }
}

EditResult FinishTyping(BrailleDocument& document, std::string text, unsigned column) {
  size_t line = document.CaretLine();
  Placement placement = StoreLine(document, line, std::move(text), column);
  DocumentLayout layout = document.Layout();
  size_t cpl = layout.cells_per_line;
  EditResult result{true, static_cast<unsigned>(placement.lines_changed), 0};
  std::optional<unsigned> next_column;
  if (placement.wrapped) {
    next_column = placement.next_column;
  } else if (column > cpl) {
    // A caret exactly at the width of an unwrapped line stays on its row; only one past it moves
    // on.
    next_column = 0;
  }
  // Still the old row: EnsureNextLine below works from the caret's line.
  document.SetCaret(column, document.CursorRow());
  if (next_column) {
    EnsureNextLine(document);
    document.SetCaret(*next_column, document.CursorRow());
    result.scrolled = StepRowDown(document);
    result.scrolled += LeavePageLineDown(document);
    result.rows_to_redraw = std::max(result.rows_to_redraw, 2u);
  }
  document.NormalizePageLines();
  if (placement.whole_screen || result.scrolled > 0) result.rows_to_redraw = layout.screen_rows;
  // A wrap may change more lines than the screen has rows.
  result.rows_to_redraw = std::min(result.rows_to_redraw, layout.screen_rows);
  return result;
}

}  // namespace

EditResult InsertTyped(BrailleDocument& document, const std::string& source,
                       const std::string& cells, IndicatorRules& rules) {
  std::string line;
  if (!document.GetLine(document.CaretLine(), line)) return {};
  unsigned column = document.CursorColumn();
  line = PadTo(std::move(line), column);
  IndicatorResult built;
  int method = document.InputMethod();
  if (IsKeyboardMethod(method)) {
    built = rules.ApplyIndicators(document, column, source, cells, line);
  } else {
    // Outside insert mode the typed cells replace as many cells as they bring.
    size_t overwritten = document.InsertMode() == 1 ? 0 : cells.size();
    built = {SpliceCells(line, column, cells, overwritten), 0};
  }
  std::string().swap(line);  // the copy read out is not kept through the wrap
  // Indicators push the caret on as well: from column 10, two cells and one added end at 13.
  unsigned advanced = column + static_cast<unsigned>(cells.size()) + built.added;
  return FinishTyping(document, std::move(built.line), advanced);
}

EditResult InsertTyped(BrailleDocument& document, const std::string& source,
                       const std::string& cells) {
  IndicatorRules none;
  return InsertTyped(document, source, cells, none);
}

EditResult InsertChord(BrailleDocument& document, const std::string& cells) {
  std::string line;
  if (!document.GetLine(document.CaretLine(), line)) return {};
  unsigned column = document.CursorColumn();
  line = PadTo(std::move(line), std::max<size_t>(document.Layout().cells_per_line, column));
  // A chord replaces one cell, however many cells it brings.
  size_t overwritten = document.InsertMode() == 1 ? 0 : 1;
  std::string text = SpliceCells(line, column, cells, overwritten);
  std::string().swap(line);
  return FinishTyping(document, std::move(text), column + static_cast<unsigned>(cells.size()));
}

}  // namespace rovo
