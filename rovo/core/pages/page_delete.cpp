/*
 * Moves whole pages between the document and the delete buffer. Positions are worked out from the
 * page number and the lines per page, and page groups are cut and put back on the merged list, so
 * their page lines travel with them. A single recalled line goes into the body directly.
 */
#include "rovo/core/pages/page_delete.h"

#include <algorithm>
#include <vector>

#include "rovo/core/pages/merged_lines.h"

namespace rovo {

bool DeletePages(BrailleDocument& document, size_t from, size_t to, DeleteBuffer& buffer) {
  if (from == 0 || to < from) return false;
  DocumentLayout layout = document.Layout();
  size_t per_page = layout.lines_per_page;
  size_t caret_page = document.CaretPage();
  OnMergedLines(document, [&](LineList& lines) {
    // With 3 lines per page, pages 2 to 3 start at index 3 and cover 6 lines; both values are
    // limited to the lines that exist.
    size_t start = std::min((from - 1) * per_page, lines.size());
    size_t count = std::min((to - from + 1) * per_page, lines.size() - start);
    std::vector<std::string> removed;
    removed.reserve(count);
    for (size_t i = 0; i < count; ++i) removed.push_back(std::move(lines[start + i]));
    lines.erase(start, count);
    buffer.PushLineGroup(removed);
    if (lines.empty()) {
      for (int i = 0; i < 3; ++i) lines.push_back("  ");
    }
  });
  document.marks().modified = true;
  if (caret_page >= from && caret_page <= to) {
    // Shows the page before the cut: a from of 3 gives page index 1, and a from of 1 stays at the
    // top.
    document.SetTopLine(per_page * (from == 1 ? 0 : from - 2));
  }
  // A window left below the shortened document shows its last page instead.
  if (document.GetTopLine() >= document.LineCount()) {
    document.SetTopLine(per_page * (document.PageCount() - 1));
  }
  document.SetCaret(0, layout.page_line_processing ? 1 : 0);
  return true;
}

bool RecallDeleted(BrailleDocument& document, DeleteBuffer& buffer, MessageHost& messages) {
  if (document.IsPageLineRow(document.CursorRow())) {
    messages.Show(
        {"頁行での呼び出しはできません。", "呼出", MessageIcon::kInformation, MessageButtons::kOk});
    return false;
  }
  std::optional<std::vector<std::string>> group = buffer.PopLineGroup();
  if (!group || group->empty()) return false;
  DocumentLayout layout = document.Layout();
  if (group->size() == 1) {
    size_t line = document.CaretLine();
    size_t at = layout.page_line_processing ? line - line / layout.lines_per_page - 1 : line;
    InsertLines(document.body(), at, *group);
  } else {
    size_t page = document.CaretPage();
    std::string question = "頁呼出\n" + std::to_string(page) + "頁の前に呼び出します。";
    if (messages.Show({question, kApplicationName, MessageIcon::kQuestion,
                       MessageButtons::kYesNo}) != MessageAnswer::kYes)
      return false;
    OnMergedLines(document, [&](LineList& lines) {
      InsertLines(lines, (page - 1) * layout.lines_per_page, *group);
    });
  }
  document.NormalizePageLines();
  document.marks().modified = true;
  return true;
}

}  // namespace rovo
