/*
 * Converts numbers to digit cells and back, shifting each digit by one place with zero moved to
 * the end, so 120 becomes ABJ.
 */
#include "rovo/core/pages/braille_number.h"

namespace rovo {

uint64_t ParseBrailleNumber(std::string_view text) {
  uint64_t value = 0;
  for (char c : text) {
    if (c < 'A' || c > 'J') break;
    value = value * 10 + (c == 'J' ? 0 : static_cast<uint64_t>(c - 'A' + 1));
  }
  return value;
}

std::string FormatBrailleNumber(uint64_t n) {
  std::string cells = std::to_string(n);
  for (char& c : cells) c = c == '0' ? 'J' : static_cast<char>('A' + (c - '1'));
  return cells;
}

}  // namespace rovo
