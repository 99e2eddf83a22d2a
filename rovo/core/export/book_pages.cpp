/*
 * Gathers rows into one flat list of lines in which page p starts at (p - 1) * lines_per_page.
 * StartPage must come before a page's first AddRow, and it also fills up the page before, so the
 * last page keeps its own length.
 */
#include "rovo/core/export/book_pages.h"

#include <algorithm>

namespace rovo {

BookPages::BookPages(unsigned cells, unsigned lines_per_page, bool wrap)
    : cells_(cells), lines_per_page_(lines_per_page), wrap_(wrap) {}

bool BookPages::StartPage(BrfFault& fault) {
  if (page_ >= kMostBookPages) {
    fault = {page_ + 1, 0, 0, "ページ数が " + std::to_string(kMostBookPages) + " を超えています"};
    return false;
  }
  // The page before is complete: fill it up when it ended early, with the
  // editor's empty line (one blank where a line holds one cell).
  if (page_ > 0) lines_.resize(page_ * lines_per_page_, std::string(std::min(cells_, 2u), ' '));
  ++page_;
  rows_on_page_ = 0;
  lines_on_page_ = 0;
  return true;
}

bool BookPages::AddLine(std::string line, BrfFault& fault) {
  if (lines_on_page_ >= lines_per_page_) {
    // Names the source's row, not the wrapped line, so the place can be found in the input.
    fault = {page_, rows_on_page_, 0,
             "1ページの行数 " + std::to_string(lines_per_page_) + " を超えています"};
    return false;
  }
  ++lines_on_page_;
  lines_.push_back(std::move(line));
  return true;
}

bool BookPages::AddRow(std::string row, BrfFault& fault) {
  ++rows_on_page_;
  if (row.size() <= cells_) return AddLine(std::move(row), fault);
  if (!wrap_) {
    fault = {page_, rows_on_page_, cells_ + 1u,
             "1行のマス数 " + std::to_string(cells_) + " を超えています（" +
                 std::to_string(row.size()) + "マス）"};
    return false;
  }
  // With 32 cells, a row of 70 becomes pieces of 32, 32 and 6: three lines, but one row.
  for (size_t at = 0; at < row.size(); at += cells_) {
    if (!AddLine(row.substr(at, cells_), fault)) return false;
  }
  return true;
}

}  // namespace rovo
