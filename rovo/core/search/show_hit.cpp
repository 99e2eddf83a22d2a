/*
 * Draws the cells of a hit one by one over a row that is already on the screen, choosing sign,
 * font and place for each. Text display takes its signs from the translated row, braille display
 * from the line's own cells.
 */
#include "rovo/core/search/show_hit.h"

#include <algorithm>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/row_drawing.h"

namespace rovo::search {

using screen::FontKind;

void AppendHitOverlay(const screen::DrawSettings& d, int y, unsigned column, unsigned length,
                      std::string_view cells, std::u16string_view translated, bool page_line_row,
                      screen::DisplayList& out) {
  const screen::RowColours colours = screen::RowColoursOf(page_line_row);
  // A hit at column 30 of length 5 in a row of 32 columns draws only cells 30 and 31.
  const unsigned end = std::min(column + length, d.columns);
  const bool concave = d.ConcaveRows();
  for (unsigned c = column; c < end; ++c) {
    // Blanks and columns beyond the row's text keep this sign, so the reverse colours cover them
    // too.
    char16_t ch = d.BlankSign();
    FontKind font = FontKind::kText;
    if (d.text_display) {
      const char16_t unit = c < translated.size() ? translated[c] : screen::kFullWidthBlank;
      if (screen::IsCellGlyph(unit)) {
        ch = screen::CellChar(screen::CellOfGlyph(unit));
        font = FontKind::kBrailleConvex;
      } else if (unit != screen::kFullWidthBlank) {
        ch = unit;
      }
    } else if (c < cells.size() && cells[c] != ' ') {
      ch = screen::CellChar(static_cast<unsigned char>(cells[c]));
      font = concave ? FontKind::kBrailleConcave : FontKind::kBrailleConvex;
    }
    // Concave rows draw the end mark first and the columns mirrored.
    const int x = concave ? d.Margin() + d.m.w + static_cast<int>(d.columns - 1 - c) * d.Pitch()
                          : d.Margin() + static_cast<int>(c) * d.Pitch();
    out.Text(x, y, std::u16string(1, ch), screen::kBackground, colours.cells, font, d.Pitch());
  }
}

}  // namespace rovo::search
