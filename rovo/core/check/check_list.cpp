#include "rovo/core/check/check_list.h"

#include <algorithm>

#include "rovo/core/check/check_rules.h"
#include "rovo/core/check/data_check.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/export/brf.h"

namespace rovo {
namespace {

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
void ShapeFaults(const std::string& text, size_t line, unsigned cells,
                 std::vector<CheckFault>& out) {
  for (size_t c = 0; c < text.size(); ++c) {
    auto b = static_cast<unsigned char>(text[c]);
    if (b < 0x20 || b > 0x5F)
      out.push_back({line, c, "点字に当たらない文字（" + ByteText(b) + "）があります"});
  }
  if (text.size() > cells) {
    out.push_back({line, cells,
                   "1行のマス数 " + std::to_string(cells) + " を超えています（" +
                       std::to_string(text.size()) + "マス）"});
  }
}

}  // namespace

std::vector<CheckFault> ListFaults(const LineList& body, const LineList& page_lines,
                                   const DocumentLayout& layout, int level) {
  std::vector<CheckFault> faults;
  DataCheck::Start start;
  while (true) {
    DataCheckResult found = FindDataFault(body, start, layout.cells_per_line, level);
    if (found.passed) break;
    const std::string& text = body[found.error_body_line];
    int rule =
        found.error_column < text.size() ? check::CellRule(text, found.error_column, level) : 7;
    char cell = found.error_column < text.size() ? text[found.error_column] : ' ';
    faults.push_back(
        {LineOfBody(layout, found.error_body_line), found.error_column, RuleWords(rule, cell)});
    // As the command run again: on from the cell after the fault.
    if (found.error_column < text.size()) {
      start = {found.error_body_line, found.error_column + 1};
    } else {
      start = {found.error_body_line + 1, 0};
    }
  }
  for (size_t b = 0; b < body.size(); ++b) {
    ShapeFaults(body[b], LineOfBody(layout, b), layout.cells_per_line, faults);
  }
  for (size_t k = 0; k < page_lines.size(); ++k) {
    ShapeFaults(page_lines[k], k * layout.lines_per_page, layout.cells_per_line, faults);
  }
  std::stable_sort(faults.begin(), faults.end(), [](const CheckFault& a, const CheckFault& b) {
    return a.document_line != b.document_line ? a.document_line < b.document_line
                                              : a.column < b.column;
  });
  return faults;
}

std::vector<CheckFault> ListFaults(const BrailleDocument& document) {
  DocumentLayout layout = document.Layout();
  static const LineList kNone;
  return ListFaults(document.body(), layout.page_line_processing ? document.page_lines() : kNone,
                    layout, document.options().DataCheckLevel());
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
