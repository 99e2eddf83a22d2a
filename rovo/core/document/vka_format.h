// The VKA file layout: a 514-byte header (catalog block, page count, cells per
// line, lines per page, CR LF) followed by CR LF lines of cell codes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/line_source.h"

namespace rovo {

inline constexpr size_t kVkaHeaderSize = 514;

struct VkaLayout {
  unsigned cells_per_line;
  unsigned lines_per_page;
};

// The layout a header declares; false when the header is short or its layout
// digits are not a usable number (cells 1..99, lines per page 2..99).
bool ParseVkaLayout(std::string_view file_bytes, VkaLayout& layout);

// The lines of a body as the editor keeps them (ForEachVkaLine's lines), the
// first line of every page in a list apart when page lines are kept.
void SplitVkaLines(std::string_view body, unsigned lines_per_page, bool page_lines,
                   LineList& body_lines, LineList& page_line_list);

std::string BuildVkaHeader(const std::string& catalog_block, size_t page_count,
                           const VkaLayout& layout);

// Calls fn(std::string_view line) for every complete line of the body (the
// bytes after the header): CR and NUL bytes dropped, an empty line made
// "  ", trailing blanks trimmed. Bytes after the last LF are not a line. The
// line lies within the body unless it had to be changed; then it is valid
// only during the call.
template <typename Fn>
void ForEachVkaLineView(std::string_view body, Fn&& fn) {
  static constexpr std::string_view kEmptyLine = "  ";
  std::string cleaned;
  size_t start = 0;
  while (start < body.size()) {
    const void* lf = std::memchr(body.data() + start, '\n', body.size() - start);
    if (!lf) break;
    size_t end = static_cast<const char*>(lf) - body.data();
    std::string_view line = body.substr(start, end - start);
    start = end + 1;
    // A CR normally ends the line; any other CR or NUL is dropped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos || line.find('\0') != std::string_view::npos) {
      cleaned.clear();
      for (char c : line)
        if (c != '\r' && c != '\0') cleaned.push_back(c);
      line = cleaned;
    }
    if (line.empty()) {
      line = kEmptyLine;
    } else {
      size_t last = line.find_last_not_of(' ');
      if (last != std::string_view::npos) line = line.substr(0, last + 1);
    }
    fn(line);
  }
}

// The same lines, each as a string of its own: fn(std::string&& line).
template <typename Fn>
void ForEachVkaLine(std::string_view body, Fn&& fn) {
  ForEachVkaLineView(body, [&](std::string_view line) { fn(std::string(line)); });
}

// The body's lines as views (SplitVkaLines' lines without a string each).
void SplitVkaLineViews(std::string_view body, unsigned lines_per_page, bool page_lines,
                       ViewLines& body_lines, ViewLines& page_line_list);

}  // namespace rovo
