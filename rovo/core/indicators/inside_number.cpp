/*
 * Makes one pass over the cells before the position, switching a single flag on at a number's
 * opening and off at its end.
 */
#include "rovo/core/indicators/inside_number.h"

#include <algorithm>

#include "rovo/core/translation/cell_tables.h"

namespace rovo {
namespace {

using cells::IsDigitCell;

bool ContinuesNumber(char c) {
  return c == ',' || c == ';' || c == '1' || c == '4' || IsDigitCell(c);
}

}  // namespace

bool InsideNumber(std::string_view text, size_t position) {
  std::string_view cells = text;
  size_t n = cells.size();
  size_t end = std::min(position, n);
  bool inside = false;
  for (size_t i = 0; i < end; ++i) {
    char c = cells[i];
    if (inside) {
      if (ContinuesNumber(c)) continue;
      if (c == '3') {
        // One '3' stays within the number and two end it. The second is looked up in the whole
        // text, so "#A33" is already outside at position 3.
        if (i + 1 < n && cells[i + 1] == '3') {
          inside = false;
          ++i;
        }
        continue;
      }
      inside = false;
    }
    if (c == '#') {
      inside = true;
      if (i + 1 < n && cells[i + 1] == '\'') ++i;
    } else if (c == '\'') {
      bool sign_follows = i + 1 < n && cells[i + 1] == '#';
      // Three digit cells must follow: "'ABC" opens a number, "'AB" does not.
      bool digits_follow = i + 3 < n && IsDigitCell(cells[i + 1]) && IsDigitCell(cells[i + 2]) &&
                           IsDigitCell(cells[i + 3]);
      inside = sign_follows || digits_follow;
    }
  }
  return inside;
}

}  // namespace rovo
