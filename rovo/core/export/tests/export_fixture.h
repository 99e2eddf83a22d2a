// Helpers for the export tests: files read and written whole, and expected
// Shift-JIS text written as hexadecimal byte pairs.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace rovo::testing {

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// "82A0 0D0A" -> the bytes 82 A0 0D 0A; blanks between pairs are ignored.
inline std::string Hex(std::string_view text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<char>(high << 4 | v));
      high = -1;
    }
  }
  return bytes;
}

}  // namespace rovo::testing
