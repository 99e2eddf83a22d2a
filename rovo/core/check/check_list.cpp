/*
 * Gathers the faults of a whole book in document order by merging two streams. ForEachFault walks
 * body lines and page lines side by side and runs the data check one fault ahead, so that its
 * findings join the shape faults of the line they belong to. The ListFaults forms collect what it
 * hands out, and FaultSentence and ShowFault turn one fault into a sentence or a caret position.
 */
#include "rovo/core/check/check_list.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "rovo/core/check/check_rules.h"
#include "rovo/core/check/data_check.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/line_source.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/export/brf.h"

namespace rovo {
namespace {

// The numbers are those of check::CellRule. Rule 7, the wrap rule, and 0, which CellRule gives
// when only the wrap rule failed, both end in the default; a new rule needs its own case or it
// gets the wrap wording.
std::string RuleWords(int rule, char cell) {
  switch (rule) {
    case 1:
      return "1マスだけ字下げされています";
    case 2:
      return "句点の後のあけ方が違います（2マスあけるか、行の終わりにします）";
    case 3:
      return "外字符の後のあけ方が違います（1マスあけます）";
    case 4:
      return "助詞の「は」は「わ」と書きます";
    case 5:
      return "助詞の「へ」は「え」と書きます";
    case 6:
      if (cell == '#') return "数符の後が数字ではありません";
      if (cell == '"') return "濁音符の後に続かないマスがあります";
      return "半濁音符の後に続かないマスがあります";
    case 8:
      return "「う」と長音符の書き分けを確かめてください";
    case 9:
      return "長音符と「う」の書き分けを確かめてください";
    default:
      return "次の行の最初の語がこの行の終わりに入ります";
  }
}

// The faults of one document line as text: too long, bytes that are no cell.
void ShapeFaults(std::string_view text, size_t line, unsigned cells, std::vector<CheckFault>& out) {
  for (size_t c = 0; c < text.size(); ++c) {
    auto b = static_cast<unsigned char>(text[c]);
    if (b < 0x20 || b > 0x5F)
      out.push_back({line, c, "点字に当たらない文字（" + ByteText(b) + "）があります"});
  }
  if (text.size() > cells) {
    // Placed on the first cell too many: with 32 cells, a line of 34 gives column 32.
    out.push_back({line, cells,
                   "1行のマス数 " + std::to_string(cells) + " を超えています（" +
                       std::to_string(text.size()) + "マス）"});
  }
}

}  // namespace

// Lines of the book in their order, page lines among the body's, each
// with its faults sorted by column (the data check's before the others at
// one cell).
void ForEachFault(const LineSource& body, const LineSource& page_lines,
                  const DocumentLayout& layout, int level,
                  const std::function<void(const CheckFault&)>& take) {
  DataCheck::Start start;
  DataCheckResult next_found;  // passed: no fault left
  auto find_next = [&] {
    next_found = FindDataFault(body, start, layout.cells_per_line, level);
    if (next_found.passed) return;
    // As the command run again: on from the cell after the fault.
    if (next_found.error_column < body[next_found.error_body_line].size()) {
      // The search must restart past the fault, or it would find the same one for ever. A wrap
      // fault behind the last cell has the line's size as its column, and then only the next line
      // is left.
      start = {next_found.error_body_line, next_found.error_column + 1};
    } else {
      start = {next_found.error_body_line + 1, 0};
    }
  };
  find_next();
  std::vector<CheckFault> line_faults;
  auto flush = [&] {
    // Data faults are pushed before shape faults, and the stable sort keeps that order within a
    // column.
    std::stable_sort(line_faults.begin(), line_faults.end(),
                     [](const CheckFault& a, const CheckFault& b) { return a.column < b.column; });
    for (const CheckFault& fault : line_faults) take(fault);
    line_faults.clear();
  };
  size_t b = 0, k = 0;
  while (b < body.size() || k < page_lines.size()) {
    const size_t body_line = b < body.size() ? LineOfBody(layout, b) : SIZE_MAX;
    const size_t page_line = k < page_lines.size() ? k * layout.lines_per_page : SIZE_MAX;
    if (page_line < body_line) {
      ShapeFaults(page_lines[k++], page_line, layout.cells_per_line, line_faults);
      flush();
      continue;
    }
    const std::string_view text = body[b];
    // Faults arrive in rising order, so next_found is on this line or a later one.
    while (!next_found.passed && next_found.error_body_line == b) {
      const size_t column = next_found.error_column;
      const int rule = column < text.size() ? check::CellRule(text, column, level) : 7;
      line_faults.push_back(
          {body_line, column, RuleWords(rule, column < text.size() ? text[column] : ' ')});
      find_next();
    }
    ShapeFaults(text, body_line, layout.cells_per_line, line_faults);
    flush();
    ++b;
  }
}

std::vector<CheckFault> ListFaults(const LineSource& body, const LineSource& page_lines,
                                   const DocumentLayout& layout, int level) {
  std::vector<CheckFault> faults;
  ForEachFault(body, page_lines, layout, level,
               [&](const CheckFault& fault) { faults.push_back(fault); });
  return faults;
}

std::vector<CheckFault> ListFaults(const BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  static const LineList kNone;
  return ListFaults(LinesOf(document.body()),
                    LinesOf(layout.page_line_processing ? document.page_lines() : kNone), layout,
                    document.options().DataCheckLevel());
}

std::string FaultSentence(const CheckFault& fault, unsigned lines_per_page) {
  return std::to_string(fault.document_line / lines_per_page + 1) + "ページ " +
         std::to_string(fault.document_line % lines_per_page + 1) + "行 " +
         std::to_string(fault.column + 1) + "マス: " + fault.words;
}

void ShowFault(BrailleDocument& document, const CheckFault& fault) {
  // A line too long is shown at its last cell the window holds.
  size_t last = document.Layout().cells_per_line - 1;
  ShowDocumentPlace(document, fault.document_line,
                    static_cast<unsigned>(std::min(fault.column, last)));
}

}  // namespace rovo
