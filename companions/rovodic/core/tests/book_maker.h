// Generated VKA books for the search tests and the benchmark.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "rovo/core/document/vka_format.h"

namespace rovodic::testing {

// The page count is rounded up: 45 lines at 22 to a page make 3 pages. lines_per_page must not be
// 0.
inline std::string BookBytes(const std::vector<std::string>& lines, unsigned lines_per_page) {
  size_t pages = (lines.size() + lines_per_page - 1) / lines_per_page;
  std::string bytes = rovo::BuildVkaHeader("", pages, {32, lines_per_page});
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

inline void WriteBook(const std::string& path, const std::vector<std::string>& lines,
                      unsigned lines_per_page = 22) {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << BookBytes(lines, lines_per_page);
}

}  // namespace rovodic::testing
