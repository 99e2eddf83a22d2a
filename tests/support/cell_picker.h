// Seeded random choices for generating braille lines in tests and benchmarks,
// so the same seed always gives the same lines.
#pragma once

#include <random>
#include <string_view>

namespace rovo::testing {

class CellPicker {
 public:
  explicit CellPicker(unsigned seed) : random_(seed) {}

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  char From(std::string_view choices) {
    return choices[static_cast<size_t>(Pick(0, static_cast<int>(choices.size()) - 1))];
  }
  // A cell code whose entry in `table` satisfies `has` (a partner of a prefix).
  template <typename Table, typename Has>
  char PartnerOf(const Table& table, Has has) {
    for (;;) {
      const int b = Pick(0x20, 0x5F);
      if (has(table[b])) return static_cast<char>(b);
    }
  }

 private:
  std::mt19937 random_;
};

}  // namespace rovo::testing
