// Expected display text written readably: "<c>" stands for the glyph of cell
// c (so "<#>１２" is the number sign's glyph, then "１２"); everything else is
// UTF-8. Shared by the translator's tests and the cross-check of rovo32lib.
#pragma once

#include <string>
#include <string_view>

#include "platform/codec.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo::testing {

inline std::u16string FromNotation(std::string_view text) {
  std::u16string out;
  std::string run;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<' && i + 2 < text.size() && text[i + 2] == '>') {
      out += platform::Utf8ToUtf16(run);
      run.clear();
      out += cells::Glyph(static_cast<uint8_t>(text[i + 1]));
      i += 3;
    } else {
      run += text[i++];
    }
  }
  return out + platform::Utf8ToUtf16(run);
}

inline std::string ToNotation(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) {
    if (ch >= 0xE000 && ch <= 0xE03F) {
      out += '<';
      out += static_cast<char>(ch - 0xE000 + 0x20);
      out += '>';
    } else {
      out += platform::Utf16ToUtf8(std::u16string_view(&ch, 1));
    }
  }
  return out;
}

// Cells written for a test message: blanks as "▫", other bytes outside the
// printable range in hexadecimal.
inline std::string ShowCells(std::string_view cells) {
  std::string out;
  for (char b : cells) {
    auto u = static_cast<unsigned char>(b);
    if (u == ' ') {
      out += "▫";
    } else if (u > 0x20 && u < 0x7F) {
      out += b;
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out;
}

}  // namespace rovo::testing
