/*
 * Deletes the cell before the caret or the one under it, keeping the caret, the following text and
 * the page lines in step. Backspace fetches the caret's line and takes one of two paths: past
 * column 0 it edits that line, at column 0 it works on the body line above. Either path may pull
 * later lines up, and page lines are normalized afterwards. The result carries success, the
 * deleted cell if there was one, and the rows to redraw.
 */
#include "rovo/core/editing/backspace.h"

#include <algorithm>

#include "rovo/core/editing/word_wrap.h"

namespace rovo {
namespace {

DeleteResult BackspaceInLine(BrailleDocument& document, size_t line_index, std::string line) {
  DocumentLayout layout = document.Layout();
  unsigned column = document.CursorColumn();
  // The caret may stand beyond the stored text; padding makes line[column - 1] valid. The column
  // must be above 0.
  line = PadTo(std::move(line), column);
  std::optional<size_t> body = BodyOfLine(layout, line_index);
  DeleteResult result{true, std::nullopt, 1};
  if (IsAllBlank(line)) {
    result.deleted = ' ';
    result.rows_to_redraw = layout.screen_rows;
    document.SetCaret(0, document.CursorRow());
    // The last body line stays even when blank: with 3 body lines, index 2 fails the test 3 < 3. A
    // page line has no body index and stays too.
    if (body && *body + 1 < document.body().size()) {
      document.PutLine(line_index, {}, PutHow::kRemove);
    }
  } else if (line[column - 1] == ' ' && IsAllBlank(line.substr(column))) {
    // Only blanks follow the text here, so the caret returns to the text's end, the document is
    // unchanged and no deleted cell is reported.
    document.SetCaret(static_cast<unsigned>(TextEnd(line)), document.CursorRow());
  } else {
    // With "ABC" and the caret at column 2, B goes, the line becomes "AC" and the caret lands on
    // column 1.
    result.deleted = line[column - 1];
    line.erase(column - 1, 1);
    document.PutLine(line_index, BrailleDocument::TrimTrailingBlanks(line), PutHow::kReplace);
    document.SetCaret(column - 1, document.CursorRow());
    if (body) {
      FlowOutcome flow = PullUpLines(document, *body + 1);
      if (flow.whole_screen)
        result.rows_to_redraw = layout.screen_rows;
      else
        result.rows_to_redraw =
            std::max(result.rows_to_redraw, static_cast<unsigned>(flow.lines_changed));
    }
  }
  return result;
}

void CaretToPreviousBodyRow(BrailleDocument& document) {
  StepRowUp(document);
  LeavePageLineUp(document);
}

DeleteResult BackspaceAtLineStart(BrailleDocument& document, size_t line_index,
                                  const std::string& line) {
  DocumentLayout layout = document.Layout();
  size_t cpl = layout.cells_per_line;
  // Page lines must be ruled out before BodyOfLine is dereferenced, since they have no body index.
  if (line_index == 0 || document.IsPageLineRow(document.CursorRow())) return {};
  size_t body = *BodyOfLine(layout, line_index);
  // The first body line has no line above it to join.
  if (body == 0) return {};
  LineList& lines = document.body();
  std::string previous = lines[body - 1];
  DeleteResult result{true, std::nullopt, layout.screen_rows};
  bool paragraph_start = !line.empty() && line[0] == ' ' && !IsAllBlank(line);
  size_t end = TextEnd(previous);
  // An indented line is not joined to the one above; the caret just moves to that line's end. If
  // that line is full, its last cell is blanked: at 32 cells, cell 31 is cleared and the caret
  // goes to column 31.
  if (paragraph_start) {
    unsigned column = static_cast<unsigned>(end);
    if (end >= cpl) {
      result.deleted = previous[end - 1];
      previous[end - 1] = ' ';
      lines.Set(body - 1, previous);
      document.marks().modified = true;
      column = static_cast<unsigned>(end - 1);
    }
    document.SetCaret(column, document.CursorRow());
    CaretToPreviousBodyRow(document);
    return result;
  }
  previous = PadTo(std::move(previous), cpl);
  unsigned column;
  if (previous.back() == ' ') {
    result.deleted = ' ';
    column = static_cast<unsigned>(end);
  } else {
    result.deleted = previous.back();
    previous.back() = ' ';
    lines.Set(body - 1, previous);
    document.marks().modified = true;
    column = static_cast<unsigned>(previous.size() - 1);
  }
  // Passes the line after the shortened one, just as BackspaceInLine passes its own index plus
  // one.
  PullUpLines(document, body);
  document.SetCaret(column, document.CursorRow());
  CaretToPreviousBodyRow(document);
  return result;
}

}  // namespace

DeleteResult Backspace(BrailleDocument& document) {
  std::string line;
  size_t line_index = document.CaretLine();
  if (!document.GetLine(line_index, line)) return {};
  DeleteResult result = document.CursorColumn() > 0
                            ? BackspaceInLine(document, line_index, std::move(line))
                            : BackspaceAtLineStart(document, line_index, line);
  document.NormalizePageLines();
  return result;
}

DeleteResult DeleteCell(BrailleDocument& document) {
  unsigned column = document.CursorColumn();
  // With "ABC" and the caret at column 1, stepping to 2 makes Backspace remove B and return to
  // column 1.
  document.SetCaret(column + 1, document.CursorRow());
  DeleteResult result = Backspace(document);
  if (!result.ok) document.SetCaret(column, document.CursorRow());
  return result;
}

}  // namespace rovo
