// What the random editing sessions share: a small document, a seeded
// source of choices, random cells and random caret places.
#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {

class RandomEditing {
 protected:
  RandomEditing(const Shape& shape, unsigned seed) : random_(seed), shape_(shape) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Cells(int max) {
    static const char kCells[] = "ABCDE4 #,;-";
    std::string cells;
    for (int i = Pick(max) + 1; i > 0; --i) cells += kCells[Pick(sizeof kCells - 1)];
    return cells;
  }

  void MoveCaretSomewhere() {
    size_t lines = f_.document.LineCount();
    size_t line = static_cast<size_t>(Pick(static_cast<int>(lines)));
    unsigned rows = static_cast<unsigned>(shape_.screen_rows);
    unsigned row = static_cast<unsigned>(Pick(static_cast<int>(std::min<size_t>(rows, line + 1))));
    f_.Move({static_cast<unsigned>(Pick(shape_.cells_per_line + 1)), row, line - row});
  }

  std::mt19937 random_;
  Shape shape_;
  DocumentFixture f_;
};

}  // namespace rovo::testing
