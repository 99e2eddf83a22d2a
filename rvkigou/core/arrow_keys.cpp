#include "rvkigou/core/arrow_keys.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace rvkigou {
namespace {

int CentreX2(const Box& b) {
  return 2 * b.left + b.width;
}
int CentreY2(const Box& b) {
  return 2 * b.top + b.height;
}

// Rows of indices, top to bottom, each left to right. A box joins a row when
// its middle lies within the height of the row's first box, so buttons of
// a row that differ a pixel or two in height still share it.
std::vector<std::vector<size_t>> Rows(std::span<const Box> boxes) {
  std::vector<size_t> by_height(boxes.size());
  std::iota(by_height.begin(), by_height.end(), size_t{0});
  std::stable_sort(by_height.begin(), by_height.end(),
                   [&](size_t a, size_t b) { return CentreY2(boxes[a]) < CentreY2(boxes[b]); });
  std::vector<std::vector<size_t>> rows;
  for (size_t i : by_height) {
    if (!rows.empty()) {
      const Box& first = boxes[rows.back().front()];
      const int middle2 = CentreY2(boxes[i]);
      if (middle2 < 2 * (first.top + first.height)) {
        rows.back().push_back(i);
        continue;
      }
    }
    rows.push_back({i});
  }
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [&](size_t a, size_t b) { return boxes[a].left < boxes[b].left; });
  }
  return rows;
}

}  // namespace

std::vector<size_t> ReadingOrder(std::span<const Box> boxes) {
  std::vector<size_t> order;
  for (const auto& row : Rows(boxes)) order.insert(order.end(), row.begin(), row.end());
  return order;
}

size_t ArrowTarget(std::span<const Box> boxes, size_t from, Arrow arrow) {
  if (from >= boxes.size()) return from;
  const auto rows = Rows(boxes);
  if (arrow == Arrow::kLeft || arrow == Arrow::kRight) {
    const std::vector<size_t> order = ReadingOrder(boxes);
    const size_t n = order.size();
    const size_t at =
        static_cast<size_t>(std::find(order.begin(), order.end(), from) - order.begin());
    return order[(at + (arrow == Arrow::kRight ? 1 : n - 1)) % n];
  }
  size_t row = 0;
  while (std::find(rows[row].begin(), rows[row].end(), from) == rows[row].end()) ++row;
  const size_t n = rows.size();
  const auto& next = rows[(row + (arrow == Arrow::kDown ? 1 : n - 1)) % n];
  // The nearest middle; of two as near, the one further left.
  const int x2 = CentreX2(boxes[from]);
  return *std::min_element(next.begin(), next.end(), [&](size_t a, size_t b) {
    return std::abs(CentreX2(boxes[a]) - x2) < std::abs(CentreX2(boxes[b]) - x2);
  });
}

}  // namespace rvkigou
