#include "rovo/core/document/line_list.h"

#include <algorithm>
#include <utility>

namespace rovo {

void LineList::MoveGap(size_t i) {
  // Without a gap the lines already stand in order; moving them onto
  // themselves would empty them (a string moved into itself is cleared).
  if (GapLength() == 0) {
    gap_start_ = gap_end_ = i;
    return;
  }
  if (i < gap_start_) {
    // Shift [i, gap_start_) to the end of the gap.
    std::move_backward(slots_.begin() + i, slots_.begin() + gap_start_, slots_.begin() + gap_end_);
    gap_end_ -= gap_start_ - i;
    gap_start_ = i;
  } else if (i > gap_start_) {
    size_t count = i - gap_start_;
    std::move(slots_.begin() + gap_end_, slots_.begin() + gap_end_ + count,
              slots_.begin() + gap_start_);
    gap_start_ += count;
    gap_end_ += count;
  }
}

void LineList::EnsureGap() {
  if (GapLength() > 0) return;
  size_t old_size = slots_.size();
  size_t grow = std::max<size_t>(64, old_size / 2);
  // Move the tail after the new gap.
  slots_.resize(old_size + grow);
  std::move_backward(slots_.begin() + gap_end_, slots_.begin() + old_size, slots_.end());
  gap_end_ += grow;
}

void LineList::insert(size_t i, std::string line) {
  MoveGap(i);
  EnsureGap();
  slots_[gap_start_++] = std::move(line);
}

void LineList::erase(size_t i) {
  erase(i, 1);
}

void LineList::erase(size_t i, size_t count) {
  if (i >= size()) return;
  count = std::min(count, size() - i);
  if (count == 0) return;
  MoveGap(i);
  for (size_t k = 0; k < count; ++k) std::string().swap(slots_[gap_end_ + k]);
  gap_end_ += count;
}

void LineList::clear() {
  slots_.clear();
  gap_start_ = gap_end_ = 0;
}

void LineList::reserve(size_t n) {
  if (n <= size()) return;
  MoveGap(size());
  size_t extra = n - size();
  if (GapLength() < extra) {
    slots_.resize(slots_.size() + extra - GapLength());
    gap_end_ = slots_.size();
  }
}

}  // namespace rovo
