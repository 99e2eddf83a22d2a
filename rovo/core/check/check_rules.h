// The faults the data check looks for, each as a test of one cell of a body
// line: true means the cell passes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rovo::check {

// Rules 1..6 and 8..9 at position p; level is the data check level.
bool CellPasses(std::string_view line, size_t p, int level);
// The first of those rules the cell breaks, 0 when it passes them all.
int CellRule(std::string_view line, size_t p, int level);

// A set of cells, looked up in one step (the check asks for every cell).
class CellSet {
 public:
  constexpr explicit CellSet(std::string_view cells) {
    for (char c : cells) has_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool operator()(char c) const { return has_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> has_{};
};

inline constexpr CellSet kCellsRulesLookAt("4;U&\"#,C3");

// Whether any rule looks at a cell c standing after a line's first cell;
// when not, it passes both tests there as long as text follows it on the
// line (a check of a large book passes over such cells without asking).
inline bool RuleLooksAt(char c) {
  return kCellsRulesLookAt(c);
}

// Rule 7: from p on the line is blank, and the next line's first word would
// have fitted there.
bool WrapPasses(std::string_view line, size_t p, std::string_view next_line, size_t cells_per_line);

}  // namespace rovo::check
