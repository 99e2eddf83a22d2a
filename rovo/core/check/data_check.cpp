/*
 * Finds the next data fault and brings the caret to it. Run turns the caret into a body position
 * with StartPosition and hands it to FindDataFault, which scans forward from there. Results count
 * body lines only, so ShowCheckError maps them back to document lines before moving the caret.
 */
#include "rovo/core/check/data_check.h"

#include "rovo/core/check/check_rules.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/line_source.h"
#include "rovo/core/editing/edit_support.h"

namespace rovo {

DataCheck::Start DataCheck::StartPosition() const {
  DocumentLayout layout = document_.Layout();
  size_t cpl = layout.cells_per_line;
  size_t lpp = layout.lines_per_page;
  unsigned c = document_.CursorColumn();
  size_t line = document_.GetTopLine() + document_.CursorRow();
  bool on_page_line = false;
  size_t body = line;
  if (layout.page_line_processing) {
    if (line % lpp == 0) {
      ++line;
      c = 0;
      on_page_line = true;
    }
    body = line - line / lpp - 1;
  }
  if (c < cpl) {
    // Starts past the caret's cell, so a repeated run moves on from the fault just shown.
    if (!on_page_line) ++c;
  } else {
    c = 0;
    ++body;
  }
  const LineList& lines = document_.body();
  if (body >= lines.size()) return {body, 0};
  const std::string& text = lines[body];
  if (text.size() < c) return {body + 1, 0};
  bool text_follows = text.find_first_not_of(' ', c) != std::string::npos;
  // A short line stays in even with only blanks left, as the wrap rule may still fail at its end.
  if (text_follows || text.size() < cpl) return {body, c};
  return {body + 1, 0};
}

DataCheckResult DataCheck::Run() {
  return FindDataFault(LinesOf(document_.body()), StartPosition(),
                       document_.Layout().cells_per_line, document_.options().DataCheckLevel());
}

DataCheckResult FindDataFault(const LineSource& lines, DataCheck::Start start, size_t cpl,
                              int level) {
  size_t count = lines.size();
  for (size_t b = start.body_line; b < count; ++b) {
    std::string_view line = lines[b];
    std::string_view next = b + 1 < count ? lines[b + 1] : std::string_view();
    bool has_next = b + 1 < count;
    size_t p = b == start.body_line ? start.column : 0;
    // Up to the line's last text, a cell that no rule looks at passes (a
    // blank too: the wrap rule asks only about the blank end of a line).
    const size_t last_text = line.find_last_not_of(' ');
    const size_t text_end = last_text == std::string_view::npos ? 0 : last_text + 1;
    // Cell 0 is not skipped, because the indent rule looks at it whatever the cell holds.
    const auto skip_passing = [&] {
      while (p > 0 && p < text_end && !check::RuleLooksAt(line[p])) ++p;
    };
    for (skip_passing(); p < line.size(); ++p, skip_passing()) {
      bool ok =
          check::CellPasses(line, p, level) && (!has_next || check::WrapPasses(line, p, next, cpl));
      if (!ok) return {false, static_cast<unsigned>(p), b};
    }
    // The loop ends at the last stored cell, so the place behind a short line is asked here; the
    // column reported is then the line's size.
    if (line.size() < cpl && has_next && !check::WrapPasses(line, line.size(), next, cpl)) {
      return {false, static_cast<unsigned>(line.size()), b};
    }
  }
  return {};
}

void ShowCheckError(BrailleDocument& document, const DataCheckResult& result) {
  if (result.passed) return;
  ShowDocumentPlace(document, LineOfBody(document.Layout(), result.error_body_line),
                    result.error_column);
}

void ShowDocumentPlace(BrailleDocument& document, size_t line, unsigned column) {
  DocumentLayout layout = document.Layout();
  size_t top = document.GetTopLine();
  if (line < top || line >= top + layout.screen_rows) {
    top = line;
    document.SetTopLine(top);
  }
  document.SetCaret(column, static_cast<unsigned>(line - top));
}

}  // namespace rovo
