/*
 * Escapes UTF-8 text for markup one byte at a time, appending to a string the caller owns.
 */
#include "rovo/core/common/markup_text.h"

namespace rovo {

void AppendMarkupText(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Without the cast, bytes from 0x80 up could be negative and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
    }
  }
}

std::string MarkupText(std::string_view utf8) {
  std::string out;
  AppendMarkupText(out, utf8);
  return out;
}

}  // namespace rovo
