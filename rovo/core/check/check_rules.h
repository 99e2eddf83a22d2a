// The faults the data check looks for, each as a test of one cell of a body
// line: true means the cell passes.
#pragma once

#include <cstddef>
#include <string_view>

namespace rovo::check {

// Rules 1..6 and 8..9 at position p; level is the data check level.
bool CellPasses(std::string_view line, size_t p, int level);
// The first of those rules the cell breaks, 0 when it passes them all.
int CellRule(std::string_view line, size_t p, int level);

// Rule 7: from p on the line is blank, and the next line's first word would
// have fitted there.
bool WrapPasses(std::string_view line, size_t p, std::string_view next_line, size_t cells_per_line);

}  // namespace rovo::check
