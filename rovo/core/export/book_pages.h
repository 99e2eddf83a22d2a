// Pages of rows read from an outside format (BRF, PEF) put into a book's
// lines: every page but the last filled up to the layout's lines, rows
// longer than the layout wrapped on request or refused with their place.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rovo/core/export/brf.h"

namespace rovo {

// A VKA header counts pages in four digits.
inline constexpr size_t kMostBookPages = 9999;

class BookPages {
 public:
  // cells 1..99, lines_per_page 2..99.
  BookPages(unsigned cells, unsigned lines_per_page, bool wrap);

  // Starts the next page; false past the most pages a book holds.
  bool StartPage(BrfFault& fault);
  // A row of cell codes on the current page. False, naming the place, when
  // it is longer than a line (and not wrapped) or the page is full.
  bool AddRow(std::string row, BrfFault& fault);

  size_t pages() const { return page_; }
  size_t rows_on_page() const { return rows_on_page_; }
  std::vector<std::string>& lines() { return lines_; }

 private:
  bool AddLine(std::string line, BrfFault& fault);

  unsigned cells_;
  unsigned lines_per_page_;
  bool wrap_;
  size_t page_ = 0;
  size_t rows_on_page_ = 0;  // rows as the source counts them
  size_t lines_on_page_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace rovo
