/*
 * Turns the text of the page boxes into a usable range. The from and to numbers are pulled into
 * the offered pages, while their order and the page to insert before are checked and refused with
 * a message.
 */
#include "rovo/core/pages/page_range.h"

#include <algorithm>

namespace rovo {
namespace {

constexpr size_t kCap = 1'000'000'000'000;
constexpr const char* kRangeCaption = "ページ範囲入力エラー";

// An unsigned number; 0 for text that is not one.
size_t ReadNumber(const std::string& text) {
  size_t start = text.find_first_not_of(' ');
  size_t end = text.find_last_not_of(' ');
  if (start == std::string::npos) return 0;
  size_t value = 0;
  for (size_t i = start; i <= end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return 0;
    // Any page count is far below the cap; larger numbers stay above it.
    value = std::min<size_t>(value * 10 + static_cast<size_t>(c - '0'), kCap);
  }
  return value;
}

// Text that is no number becomes page 1, and a number too large the last page: of 5 pages, "abc"
// gives 1 and "9" gives 5.
size_t PageWithin(const std::string& text, size_t pages) {
  size_t page = std::max<size_t>(ReadNumber(text), 1);
  return std::min(page, pages);
}

void RangeError(MessageHost& messages, const char* text) {
  messages.Show({text, kRangeCaption, MessageIcon::kInformation, MessageButtons::kOk});
}

}  // namespace

std::optional<PageRange> AcceptPageRange(const PageRangeEntry& entry, MessageHost& messages) {
  PageRange range;
  if (entry.all) {
    range.from = 1;
    range.to = entry.offered_pages;
  } else {
    range.from = PageWithin(entry.from_text, entry.offered_pages);
    range.to = PageWithin(entry.to_text, entry.offered_pages);
    // Compared after the limiting, so "9" to "7" of 5 pages passes as 5 to 5.
    if (range.to < range.from) {
      RangeError(messages, "開始ページは終了ページ以下の値にしてください。");
      return std::nullopt;
    }
  }
  if (entry.before_text) {
    // Unlike from and to, a page past the end is refused instead of lowered; 0 passes.
    range.before = ReadNumber(*entry.before_text);
    if (range.before > entry.document_pages) {
      RangeError(messages, "編集ファイルのページが大きすぎます。");
      return std::nullopt;
    }
  }
  return range;
}

}  // namespace rovo
