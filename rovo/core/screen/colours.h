// The window's colours: three schemes of 22 colours each. Drawing refers to colours by index; the
// painter resolves them in the scheme in force when the drawing was made.
#pragma once

#include <cstdint>

namespace rovo::screen {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr int kColourCount = 22;
inline constexpr int kSchemeCount = 3;

// The uses of the colour indexes that the editor window draws with.
enum Colour : int {
  kBackground = 0,       // text area and info band; erasing the guide line
  kLineNumber = 1,       // line numbers; guide line
  kRowCells = 2,         // cells of an ordinary row
  kPageLineCells = 3,    // cells of a page-line row
  kRowBlank = 4,         // blank-cell sign of an ordinary row
  kPageLineBlank = 5,    // blank-cell sign of a page-line row
  kPendingKeys = 6,      // keys typed but not yet converted, at the caret
  kEchoCells = 7,        // info band: frame, cells and end mark of the echo
  kEchoBlank = 8,        // info band: blank-cell sign of the echo
  kInfoText = 9,         // info band: label of a string entry, messages
  kEntryCells = 10,      // info band: cells of the string being entered
  kEntryBlank = 11,      // info band: blank-cell sign of the entry string
  kListBackground = 12,  // list windows
  kListText = 13,
  kListHighlight = 14,
  kShortTextList = 16,
  kKeyBandBackground = 17,  // function-key bands
  kKeyBandText = 18,        // the pen of the bands; black, the default text colour
  kSteadyCursor = 19,       // background of the steady cursor
};

// Colour `index` of scheme `scheme`; an index outside 0..21 gives white, a
// scheme outside 0..2 is taken as scheme 0.
Rgb ColourOf(int scheme, int index);

// Each of R, G and B inverted, as the steady cursor draws its cell.
constexpr Rgb Complement(Rgb c) {
  return {static_cast<uint8_t>(~c.r), static_cast<uint8_t>(~c.g), static_cast<uint8_t>(~c.b)};
}

}  // namespace rovo::screen
