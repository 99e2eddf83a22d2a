/*
 * Puts running page numbers into the page lines from the caret's page to the last one, or blanks
 * those lines from the caret's column on. Both commands need the caret on a page line and a Yes to
 * their question before they change anything. Each rewritten line is rebuilt at full line width.
 */
#include "rovo/core/pages/page_numbers.h"

#include <algorithm>

#include "rovo/core/pages/braille_number.h"

namespace rovo {
namespace {

constexpr const char* kOnlyOnPageLines = "頁行でのみ有効です。";
constexpr const char* kNumberCaption = "自動頁番号付";
constexpr const char* kClearCaption = "頁番号削除";

void Notice(MessageHost& messages, const char* text, const char* caption) {
  messages.Show({text, caption, MessageIcon::kInformation, MessageButtons::kOk});
}

bool Ask(MessageHost& messages, const std::string& text, const char* caption) {
  return messages.Show({text, caption, MessageIcon::kQuestion, MessageButtons::kYesNo}) ==
         MessageAnswer::kYes;
}

// The page index of the caret's page line, or nothing (after the notice).
std::optional<size_t> CaretPageLine(BrailleDocument& document, MessageHost& messages,
                                    const char* caption) {
  if (!document.IsPageLineRow(document.CursorRow())) {
    Notice(messages, kOnlyOnPageLines, caption);
    return std::nullopt;
  }
  size_t k = document.CaretLine() / document.Layout().lines_per_page;
  // A row that has no stored page line ends the command without a notice; the check also keeps
  // pages[*k] within range.
  if (k >= document.page_lines().size()) return std::nullopt;
  return k;
}

// The first cells of line, padded with blanks to the line width.
std::string KeepFirst(const std::string& line, size_t cells, size_t width) {
  std::string text(width, ' ');
  std::copy_n(line.begin(), std::min({cells, line.size(), width}), text.begin());
  return text;
}

}  // namespace

bool NumberPages(BrailleDocument& document, MessageHost& messages) {
  std::optional<size_t> k = CaretPageLine(document, messages, kNumberCaption);
  if (!k) return false;
  LineList& pages = document.page_lines();
  const std::string& line = pages[*k];
  size_t column = document.CursorColumn();
  // A sign at or after the caret wins over one before it. In "#AB #C" the caret at 2 finds index
  // 4, and the caret at 5 finds it too, through the backward search.
  size_t sign = line.find('#', column);
  if (sign == std::string::npos) sign = line.rfind('#', column);
  if (sign == std::string::npos) {
    Notice(messages, "自動頁番号付する数値が見つかりません。", kNumberCaption);
    return false;
  }
  // c is the index of the first digit and, counted from 1, also the cell of the sign, so the
  // question shows c and writing starts at c − 1. Without digits n is 0.
  size_t c = sign + 1;
  uint64_t n = ParseBrailleNumber(std::string_view(line).substr(c));
  std::string question = "[" + std::to_string(document.CaretPage()) + "]頁の[" + std::to_string(c) +
                         "]マス目から　頁番号［" + std::to_string(n) + "]を付けます。";
  if (!Ask(messages, question, kNumberCaption)) return false;
  size_t width = document.Layout().cells_per_line;
  for (size_t i = *k; i < pages.size(); ++i) {
    std::string text = KeepFirst(pages[i], c - 1, width);
    std::string number = "#" + FormatBrailleNumber(n + (i - *k));
    // Digits that would fall past the line's last cell are cut.
    for (size_t j = 0; j < number.size() && c - 1 + j < width; ++j) text[c - 1 + j] = number[j];
    pages.Set(i, std::move(text));
  }
  document.marks().modified = true;
  return true;
}

bool ClearPageNumbers(BrailleDocument& document, MessageHost& messages) {
  std::optional<size_t> k = CaretPageLine(document, messages, kClearCaption);
  if (!k) return false;
  size_t column = document.CursorColumn();
  std::string question = "[" + std::to_string(document.CaretPage()) + "]頁の[" +
                         std::to_string(column + 1) + "]マス目から　右の文字を削除します。";
  if (!Ask(messages, question, kClearCaption)) return false;
  LineList& pages = document.page_lines();
  size_t width = document.Layout().cells_per_line;
  // Column 3 keeps cells 0 to 2; column 0 blanks the whole line.
  for (size_t i = *k; i < pages.size(); ++i) pages.Set(i, KeepFirst(pages[i], column, width));
  document.marks().modified = true;
  return true;
}

}  // namespace rovo
