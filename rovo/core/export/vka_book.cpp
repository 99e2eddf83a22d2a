/*
 * Takes the bytes of a VKA file apart into catalog block, layout and lines, and puts them together
 * again. Views point into the caller's bytes, which must outlive them; RawVkaLines makes copies.
 */
#include "rovo/core/export/vka_book.h"

#include <algorithm>

namespace rovo {

std::vector<std::string_view> RawVkaLineViews(std::string_view body) {
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<size_t>(std::count(body.begin(), body.end(), '\n')) + 1);
  size_t start = 0;
  // "A\r\nB" gives A and B, but "A\r\n" only A, since start then equals the size.
  while (start < body.size()) {
    size_t lf = body.find('\n', start);
    size_t end = lf == std::string_view::npos ? body.size() : lf;
    std::string_view line = body.substr(start, end - start);
    // A CR goes only together with its LF; at the very end without one it stays in the line.
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> RawVkaLines(std::string_view body) {
  const std::vector<std::string_view> views = RawVkaLineViews(body);
  return {views.begin(), views.end()};
}

std::string BuildVkaFile(const std::string& catalog_block, const std::vector<std::string>& lines,
                         const VkaLayout& layout) {
  size_t per_page = layout.lines_per_page;
  size_t bytes = kVkaHeaderSize;
  for (const std::string& line : lines) bytes += line.size() + 2;
  // Rounds up: 5 lines at 2 to a page are (5 + 1) / 2 = 3 pages. lines_per_page must not be 0.
  std::string vka = BuildVkaHeader(catalog_block, (lines.size() + per_page - 1) / per_page, layout);
  vka.reserve(bytes);
  for (const std::string& line : lines) {
    vka += line;
    vka += "\r\n";
  }
  return vka;
}

bool ParseVkaBook(std::string_view bytes, VkaBook& book) {
  if (!ParseVkaLayout(bytes, book.layout)) return false;
  book.catalog_block.assign(bytes.substr(0, kCatalogBlockSize));
  book.body = bytes.substr(kVkaHeaderSize);
  return true;
}

}  // namespace rovo
