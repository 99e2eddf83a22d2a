// How a found string is shown: the caret row as usual, then the cells of
// the hit drawn again in reverse colours (the row colour behind, the
// background colour for the cells).
#pragma once

#include <string_view>

#include "rovo/core/screen/display_list.h"

namespace rovo::search {

// Cells column .. column + length - 1 of a row at y; `translated` is the
// row in screen form (text display), `cells` the line itself.
void AppendHitOverlay(const screen::DrawSettings& d, int y, unsigned column, unsigned length,
                      std::string_view cells, std::u16string_view translated, bool page_line_row,
                      screen::DisplayList& out);

}  // namespace rovo::search
