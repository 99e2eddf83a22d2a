// Braille Ready Format: cells as North American Braille ASCII, CR LF after
// every line and a form feed between pages. The book's lines are carried as
// they are, page lines included as the first line of each page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rovo/core/document/line_source.h"
#include "rovo/core/export/byte_sink.h"

namespace rovo {

// Where a conversion stopped, counted from 1 (column 0: the whole line or page).
struct BrfFault {
  size_t page = 0;
  size_t line = 0;
  size_t column = 0;
  std::string reason;  // UTF-8
};

// "3ページ 2行目 5マス目: reason", or the reason alone for the whole file.
std::string FaultPlaceText(const BrfFault& fault);

// "0x7F": a byte as a fault names it.
std::string ByteText(unsigned char c);

// The lines, lines_per_page to a page. False at a byte that is no cell.
bool WriteBrf(const std::vector<std::string>& lines, unsigned lines_per_page, std::string& out,
              BrfFault& fault);
// The same into `sink`, in pieces: nothing is given to it unless every byte
// is a cell. False at such a byte, or when the sink refused a piece (the
// fault's reason then empty).
bool WriteBrf(const LineSource& lines, unsigned lines_per_page, const ByteSink& sink,
              BrfFault& fault);

// The lines of a BRF text, in pages of lines_per_page lines: a page that
// ends early (except the last) is filled with lines of two blanks (one in a
// layout of one cell). Lower-case
// letters and their neighbours read as the cells of their upper-case form;
// CR LF, LF or CR alone ends a line. False, naming the place, at a byte
// that is no cell, a line longer than cells (unless wrap: then it goes on
// over the next lines of the page), a page longer than lines_per_page, or
// more pages than a book holds.
bool ReadBrf(std::string_view bytes, unsigned cells, unsigned lines_per_page,
             std::vector<std::string>& lines, BrfFault& fault, bool wrap = false);

// The lines of the longest page of a BRF text with form feeds; 0 without.
unsigned BrfLinesPerPage(std::string_view bytes);

}  // namespace rovo
