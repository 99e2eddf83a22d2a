#include "rovo/core/document/vka_format.h"

#include <algorithm>
#include <cstdio>

namespace rovo {
namespace {

bool ParseTwoDigits(std::string_view digits, unsigned& value) {
  if (digits.size() != 2) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  value = static_cast<unsigned>((digits[0] - '0') * 10 + (digits[1] - '0'));
  return true;
}

}  // namespace

bool ParseVkaLayout(std::string_view file_bytes, VkaLayout& layout) {
  if (file_bytes.size() < kVkaHeaderSize) return false;
  VkaLayout parsed;
  if (!ParseTwoDigits(file_bytes.substr(508, 2), parsed.cells_per_line) ||
      !ParseTwoDigits(file_bytes.substr(510, 2), parsed.lines_per_page))
    return false;
  if (parsed.cells_per_line < 1 || parsed.lines_per_page < 2) return false;
  layout = parsed;
  return true;
}

std::string BuildVkaHeader(const std::string& catalog_block, size_t page_count,
                           const VkaLayout& layout) {
  std::string header = catalog_block;
  header.resize(504, ' ');
  // A count of more than four digits keeps its first four.
  std::string count = std::to_string(page_count);
  if (count.size() < 4) count.insert(0, 4 - count.size(), '0');
  header += count.substr(0, 4);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02u%02u", layout.cells_per_line % 100,
                layout.lines_per_page % 100);
  header += digits;
  header += "\r\n";
  return header;
}

namespace {

// put(line, is_page_line) for each line of the body.
template <typename Put>
void SplitLines(std::string_view body, unsigned lines_per_page, bool page_lines, Put&& put) {
  size_t count = 0;
  ForEachVkaLineView(body, [&](std::string_view line) {
    put(line, page_lines && count % lines_per_page == 0);
    ++count;
  });
}

// Slots for the lines the file holds, not for its byte count: a huge file
// of few lines (a sparse one, say) must not reserve memory it never uses.
size_t LineEnds(std::string_view body) {
  return static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1;
}

}  // namespace

void SplitVkaLines(std::string_view body, unsigned lines_per_page, bool page_lines,
                   LineList& body_lines, LineList& page_line_list) {
  body_lines.reserve(LineEnds(body));
  SplitLines(body, lines_per_page, page_lines, [&](std::string_view line, bool page_line) {
    (page_line ? page_line_list : body_lines).push_back(std::string(line));
  });
}

void SplitVkaLineViews(std::string_view body, unsigned lines_per_page, bool page_lines,
                       ViewLines& body_lines, ViewLines& page_line_list) {
  body_lines.reserve(LineEnds(body));
  SplitLines(body, lines_per_page, page_lines, [&](std::string_view line, bool page_line) {
    (page_line ? page_line_list : body_lines).Add(line, body);
  });
}

}  // namespace rovo
