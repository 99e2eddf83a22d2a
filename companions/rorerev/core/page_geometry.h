// Where the dots of a braille page stand on paper, in millimetres: cells
// 6 mm apart across, lines 10 mm apart down, dots 2.5 mm apart within a
// cell, as embossers and swell paper use them.
#pragma once

#include <vector>

#include "companions/rorerev/core/braille_book.h"

namespace rorerev {

inline constexpr double kCellPitchMm = 6.0;
inline constexpr double kLinePitchMm = 10.0;
inline constexpr double kDotPitchMm = 2.5;
inline constexpr double kMarginMm = 10.0;

// Dot diameters offered for a PDF, the middle one the default.
inline constexpr double kDotDiametersMm[] = {1.0, 1.5, 1.8};

struct PaperSize {
  double width_mm = 0;
  double height_mm = 0;
};
PaperSize PaperFor(const BrailleBook& book);

struct Dot {
  double x_mm = 0;  // centre, from the paper's left edge
  double y_mm = 0;  // centre, from the paper's top edge
  bool operator==(const Dot&) const = default;
};
std::vector<Dot> DotsOfPage(const BraillePage& page);

}  // namespace rorerev
