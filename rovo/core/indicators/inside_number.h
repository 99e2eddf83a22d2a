// Whether a position in a line of cells lies inside a number: after a number
// sign, or an apostrophe that opens one, and before a cell that ends it.
#pragma once

#include <cstddef>
#include <string_view>

namespace rovo {

// Scans the cells before `position`; an apostrophe may look ahead past it
// into the rest of `text` for the digits that make it open a number.
bool InsideNumber(std::string_view text, size_t position);

}  // namespace rovo
