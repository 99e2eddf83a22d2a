/*
 * Works on the line under the caret: each operation changes the text, moves the caret and has
 * NormalizePageLines bring the page lines back in step with the body. Inserting and splitting
 * refuse page lines and rows below the text, while aligning and Enter take page lines too.
 */
#include "rovo/core/editing/line_ops.h"

#include <algorithm>

namespace rovo {
namespace {

// The aligned line, or nothing when the core does not fit.
std::optional<std::string> Aligned(const std::string& core, size_t cpl, size_t column,
                                   AlignMode mode) {
  size_t n = core.size();
  size_t lead = 0;
  // The caret's half of the line picks the frame. In the left half of 32 cells a core of 5 gets
  // lead 13 centred and 27 at the right, and kLeft starts it at the caret.
  if (column < cpl / 2) {
    switch (mode) {
      case AlignMode::kCentre:
        lead = cpl > n ? (cpl - n) / 2 : 0;
        break;
      case AlignMode::kRight:
        lead = cpl > n ? cpl - n : 0;
        break;
      case AlignMode::kLeft:
        if (cpl < column + n) return std::nullopt;
        lead = column;
        break;
    }
  } else {
    if (mode == AlignMode::kLeft) {
      lead = 0;
    } else {
      // In the right half the core ends on the caret's cell: column 20 with 5 cells gives lead 16,
      // so cells 16 to 20. kCentre halves that to 8. The test comes first because the subtraction
      // is unsigned and would wrap for a longer core.
      if (column < n) return std::nullopt;
      lead = column - n + 1;
      if (mode == AlignMode::kCentre) lead /= 2;
    }
  }
  return std::string(lead, ' ') + core;
}

}  // namespace

bool InsertLine(BrailleDocument& document) {
  std::optional<size_t> body = BodyOfLine(document.Layout(), document.CaretLine());
  if (!body || *body >= document.body().size()) return false;
  // The caret's line moves down one place, so the caret, kept on its row, stands on the new blank
  // line.
  document.body().insert(*body, kBlankLine);
  document.marks().modified = true;
  document.NormalizePageLines();
  document.SetCaret(0, document.CursorRow());
  return true;
}

bool AlignLine(BrailleDocument& document, AlignMode mode) {
  std::string line;
  size_t line_index = document.CaretLine();
  if (!document.GetLine(line_index, line)) return false;
  bool ok = false;
  size_t start = line.find_first_not_of(' ');
  if (start != std::string::npos) {
    std::string core = line.substr(start, TextEnd(line) - start);
    size_t cpl = document.Layout().cells_per_line;
    // The end-mark column past the last cell aligns as the last cell.
    size_t column = std::min<size_t>(document.CursorColumn(), cpl - 1);
    std::optional<std::string> aligned = Aligned(core, cpl, column, mode);
    if (aligned) ok = document.PutLine(line_index, *aligned, PutHow::kReplace);
  }
  // Reading a page line past the end created it; it is no page of the text.
  document.NormalizePageLines();
  CaretDownLikeKey(document);
  return ok;
}

EditResult NextLineStart(BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  size_t line_index = document.CaretLine();
  std::string ignored;
  if (!document.GetLine(line_index, ignored)) return {};
  std::optional<size_t> body = BodyOfLine(layout, line_index);
  LineList& list = body ? document.body() : document.page_lines();
  size_t index = body ? *body : line_index / layout.lines_per_page;
  // On the last line of its list a blank one is appended, so that the step down has a line to land
  // on.
  if (index + 1 == list.size()) {
    list.push_back(kBlankLine);
    document.marks().modified = true;
  }
  EditResult result{true, 1, 0};
  document.SetCaret(0, document.CursorRow());
  result.scrolled = StepRowDown(document);
  if (document.IsPageLineRow(document.CursorRow())) {
    document.GetLine(document.CaretLine(), ignored);
    result.scrolled += StepRowDown(document);
  }
  document.NormalizePageLines();
  if (result.scrolled > 0) result.rows_to_redraw = layout.screen_rows;
  return result;
}

EditResult SplitLine(BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  size_t line_index = document.CaretLine();
  std::optional<size_t> body = BodyOfLine(layout, line_index);
  if (!body || *body >= document.body().size()) return {};
  LineList& lines = document.body();
  std::string line = lines[*body];
  unsigned column = document.CursorColumn();
  // The tail is copied before the resize cuts it off. A caret past the text gives an empty tail,
  // and the min below keeps the resize from padding the line.
  std::string after = column < line.size() ? line.substr(column) : std::string();
  line.resize(std::min<size_t>(column, line.size()));
  lines.Set(*body, BrailleDocument::TrimTrailingBlanks(std::move(line)));
  lines.insert(*body + 1, std::move(after));
  document.marks().modified = true;
  document.SetCaret(0, document.CursorRow());
  EditResult result{true, layout.screen_rows, 0};
  result.scrolled = StepRowDown(document);
  result.scrolled += LeavePageLineDown(document);
  document.NormalizePageLines();
  return result;
}

}  // namespace rovo
