// A drawing as data: what the window draws for a row, the info band, a
// function-key band or the steady cursor, computed without Qt and painted by
// the widget. Tests assert on these lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rovo/core/screen/geometry.h"

namespace rovo::screen {

enum class FontKind : uint8_t {
  kText,            // the window's text font
  kBrailleConvex,   // cells as seen from the reading side
  kBrailleConcave,  // cells as seen from the writing side: each cell mirrored
};

enum class OpKind : uint8_t {
  kFill,   // a rectangle in `colour`
  kFrame,  // a one-pixel outline of the rectangle in `colour`
  kText,   // `text` at (x, y) on an opaque `background`
};

struct DrawOp {
  OpKind kind = OpKind::kText;
  int x = 0, y = 0;
  int width = 0, height = 0;  // kFill and kFrame only
  int colour = 0;             // colour index (colours.h)
  int background = 0;         // kText: colour index of the opaque background
  bool complement = false;    // kText: the text colour is the complement of `colour`
  FontKind font = FontKind::kText;
  // kText: the advance from one character to the next; 0 uses the text font's
  // own advances (line numbers, labels, messages).
  int pitch = 0;
  // kText. Braille fonts take the full-width characters "　" (U+3000) and
  // "！" .. "＿" (U+FF01..U+FF3F) and draw each as the cell of the ASCII
  // character at the same position (CellChar).
  std::u16string text;
};

struct DisplayList {
  int scheme = 0;                 // colours resolve in this scheme
  int glyph_style = 0;            // braille fonts: 1 adds faint circles for unraised dots
  std::optional<PixelRect> clip;  // drawing stays inside when set
  std::vector<DrawOp> ops;

  void Fill(int x, int y, int width, int height, int colour) {
    ops.push_back({OpKind::kFill, x, y, width, height, colour, 0, false, FontKind::kText, 0, {}});
  }
  void Frame(const PixelRect& r, int colour) {
    ops.push_back(
        {OpKind::kFrame, r.x, r.y, r.width, r.height, colour, 0, false, FontKind::kText, 0, {}});
  }
  void Text(int x, int y, std::u16string text, int colour, int background, FontKind font,
            int pitch) {
    ops.push_back(
        {OpKind::kText, x, y, 0, 0, colour, background, false, font, pitch, std::move(text)});
  }
};

// The full-width character a braille font draws as cell `cell` (0x20..0x5F;
// 0x60..0x7E as their upper-case cells); other bytes draw as a blank cell.
constexpr char16_t CellChar(unsigned char cell) {
  if (cell >= 0x21 && cell <= 0x7E) return static_cast<char16_t>(0xFF01 + (cell - 0x21));
  return u'　';
}

// The dots of the cell a braille-font character stands for: bit k is dot
// k + 1 (dots 1-2-3 down the left column, 4-5-6 down the right one).
uint8_t DotsOfCellChar(char16_t ch);
// The same for a cell code (0x20..0x5F); 0 for any other byte.
uint8_t DotsOfCell(unsigned char cell);

// The cell glyph of display text (U+E000 + cell - 0x20).
constexpr bool IsCellGlyph(char16_t ch) {
  return ch >= 0xE000 && ch <= 0xE03F;
}
constexpr unsigned char CellOfGlyph(char16_t ch) {
  return static_cast<unsigned char>(0x20 + (ch - 0xE000));
}

}  // namespace rovo::screen
