// The VKA file layout: a 514-byte header (catalog block, page count, cells per
// line, lines per page, CR LF) followed by CR LF lines of cell codes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "rovo/core/document/braille_document.h"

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

// Calls fn(std::string&& line) for every complete line of the body (the bytes
// after the header): CR and NUL bytes dropped, an empty line made "  ",
// trailing blanks trimmed. Bytes after the last LF are not a line.
template <typename Fn>
void ForEachVkaLine(std::string_view body, Fn&& fn) {
  size_t start = 0;
  while (start < body.size()) {
    const void* lf = std::memchr(body.data() + start, '\n', body.size() - start);
    if (!lf) break;
    size_t end = static_cast<const char*>(lf) - body.data();
    std::string_view raw = body.substr(start, end - start);
    start = end + 1;
    // A CR normally ends the line; any other CR or NUL is dropped.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line;
    if (raw.find('\r') == std::string_view::npos && raw.find('\0') == std::string_view::npos) {
      line.assign(raw);
    } else {
      for (char c : raw)
        if (c != '\r' && c != '\0') line.push_back(c);
    }
    if (line.empty()) {
      line.assign("  ");
    } else {
      size_t last = line.find_last_not_of(' ');
      if (last != std::string::npos) line.resize(last + 1);
    }
    fn(std::move(line));
  }
}

}  // namespace rovo
