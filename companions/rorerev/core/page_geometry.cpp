/*
 * Computes paper size and dot centres in millimetres, free of any screen scale, so that whoever
 * draws the page applies its own.
 */
#include "companions/rorerev/core/page_geometry.h"

#include "rovo/core/screen/display_list.h"

namespace rorerev {

PaperSize PaperFor(const BrailleBook& book) {
  return {2 * kMarginMm + book.cells_per_line * kCellPitchMm,
          2 * kMarginMm + book.lines_per_page * kLinePitchMm};
}

std::vector<Dot> DotsOfPage(const BraillePage& page) {
  std::vector<Dot> dots;
  for (size_t line = 0; line < page.lines.size(); ++line) {
    const std::string& cells = page.lines[line];
    for (size_t column = 0; column < cells.size(); ++column) {
      const auto cell = static_cast<unsigned char>(cells[column]);
      const uint8_t raised = rovo::screen::DotsOfCell(cell);
      const double left = kMarginMm + static_cast<double>(column) * kCellPitchMm;
      const double top = kMarginMm + static_cast<double>(line) * kLinePitchMm;
      for (int dot = 0; dot < 6; ++dot) {
        if (!(raised & (1u << dot))) continue;
        // Bits 0 to 2 run down the left column and 3 to 5 down the right: bit 4 gives 4 / 3 = 1
        // and 4 % 3 = 1, one pitch right and one down.
        dots.push_back({left + (dot / 3) * kDotPitchMm, top + (dot % 3) * kDotPitchMm});
      }
    }
  }
  return dots;
}

}  // namespace rorerev
