// Look-ups from cells back into the romaji table.
#pragma once

#include <string>
#include <string_view>

namespace rovo {

// Appends the kana key of the first row whose cells equal `cells` (letter case
// ignored); false when no row has them.
bool CellsToKanaKey(std::string_view cells, std::string& text);

// True when the cells are those of a syllable (rows 1..192, case ignored),
// the row whose cells are "6" excepted.
bool IsSyllableCells(std::string_view cells);

}  // namespace rovo
