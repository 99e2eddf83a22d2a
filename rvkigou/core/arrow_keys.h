// Where the arrow keys move among the buttons of one group: as the buttons
// stand on the screen, so that a user who cannot see the panel meets the
// same neighbours as one who can. Rows are read top to bottom, each left to
// right; Left and Right step through that order and go on into the next
// row, Up and Down go to the nearest button of the row above or below. All
// four wrap round at the ends, so every button is reached with one key.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "rvkigou/core/symbol_table.h"

namespace rvkigou {

enum class Arrow { kLeft, kRight, kUp, kDown };

// The indices of the boxes in reading order.
std::vector<size_t> ReadingOrder(std::span<const Box> boxes);

// The index of the box the arrow moves to from box `from`.
size_t ArrowTarget(std::span<const Box> boxes, size_t from, Arrow arrow);

}  // namespace rvkigou
