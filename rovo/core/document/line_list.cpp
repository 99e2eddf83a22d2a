#include "rovo/core/document/line_list.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace rovo {

LineList::LineList(const LineList& other) {
  reserve(other.size());
  for (size_t i = 0; i < other.size(); ++i) push_back(other[i]);
}

LineList& LineList::operator=(const LineList& other) {
  if (this != &other) *this = LineList(other);
  return *this;
}

void LineList::Set(size_t i, std::string line) {
  Tell(i, 1, 1);
  At(Slot(i)) = std::move(line);
}

LineList::LineList(LineList&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      gap_start_(std::exchange(other.gap_start_, 0)),
      gap_end_(std::exchange(other.gap_end_, 0)),
      end_(std::exchange(other.end_, 0)) {
  other.blocks_.clear();
}

LineList& LineList::operator=(LineList&& other) noexcept {
  if (this != &other) {
    Tell(0, size(), other.size());
    Assign(std::move(other));
  }
  return *this;
}

void LineList::Assign(LineList&& other) noexcept {
  {
    blocks_ = std::move(other.blocks_);
    other.blocks_.clear();
    gap_start_ = std::exchange(other.gap_start_, 0);
    gap_end_ = std::exchange(other.gap_end_, 0);
    end_ = std::exchange(other.end_, 0);
  }
}

void LineList::MoveGap(size_t i) {
  // Without a gap the lines already stand in order; moving them onto
  // themselves would empty them (a string moved into itself is cleared).
  if (GapLength() == 0) {
    gap_start_ = gap_end_ = i;
    return;
  }
  if (i < gap_start_) {
    MoveUp(i, i + GapLength(), gap_start_ - i);
  } else if (i > gap_start_) {
    MoveDown(gap_end_, gap_start_, i - gap_start_);
  }
  gap_end_ = i + GapLength();
  gap_start_ = i;
}

// Moves run by run, each within one block of source and destination.
void LineList::MoveUp(size_t from, size_t to, size_t count) {
  while (count > 0) {
    const size_t run =
        std::min({count, (from + count - 1) % kBlock + 1, (to + count - 1) % kBlock + 1});
    count -= run;
    std::string* source = &At(from + count);
    std::move_backward(source, source + run, &At(to + count) + run);
  }
}

void LineList::MoveDown(size_t from, size_t to, size_t count) {
  while (count > 0) {
    const size_t run = std::min({count, kBlock - from % kBlock, kBlock - to % kBlock});
    std::string* source = &At(from);
    std::move(source, source + run, &At(to));
    from += run;
    to += run;
    count -= run;
  }
}

void LineList::GrowGap(size_t length) {
  if (GapLength() >= length) return;
  // At least a quarter more, so that a run of inserts moves the lines after
  // the gap only now and then.
  const size_t wanted = end_ + std::max({length - GapLength(), end_ / 4, kBlock});
  const size_t blocks = (wanted + kBlock - 1) / kBlock;
  if (blocks > blocks_.size()) {
    blocks_.reserve(blocks);
    // A block that cannot be made leaves those before it as spare room.
    while (blocks_.size() < blocks) blocks_.push_back(std::make_unique<std::string[]>(kBlock));
  }
  const size_t shift = blocks_.size() * kBlock - end_;
  MoveUp(gap_end_, gap_end_ + shift, end_ - gap_end_);
  gap_end_ += shift;
  end_ += shift;
}

void LineList::insert(size_t i, std::string line) {
  Tell(i, 0, 1);
  MoveGap(i);
  GrowGap(1);
  At(gap_start_++) = std::move(line);
}

void LineList::erase(size_t i) {
  erase(i, 1);
}

void LineList::erase(size_t i, size_t count) {
  if (i >= size()) return;
  count = std::min(count, size() - i);
  if (count == 0) return;
  Tell(i, count, 0);
  MoveGap(i);
  for (size_t k = 0; k < count; ++k) std::string().swap(At(gap_end_ + k));
  gap_end_ += count;
}

// Keeps the blocks, as a vector keeps its room: a list cleared is mostly
// filled again at once.
void LineList::clear() {
  if (!empty()) Tell(0, size(), 0);
  for (size_t s = 0; s < gap_start_; ++s) std::string().swap(At(s));
  for (size_t s = gap_end_; s < end_; ++s) std::string().swap(At(s));
  gap_start_ = 0;
  gap_end_ = end_;
}

void LineList::reserve(size_t n) {
  if (n <= size()) return;
  MoveGap(size());
  GrowGap(n - size());
}

LineList::Staging::Staging(LineList& list, size_t at) : list_(list) {
  list_.MoveGap(at);
}

LineList::Staging::~Staging() {
  Drop();
}

void LineList::Staging::push_back(std::string line) {
  // Growing moves only the lines after the gap; the staged ones stay put.
  list_.GrowGap(count_ + 1);
  list_.At(list_.gap_start_ + count_++) = std::move(line);
}

void LineList::Staging::Commit(size_t replaced) noexcept {
  assert(replaced <= list_.end_ - list_.gap_end_);
  list_.Tell(list_.gap_start_, replaced, count_);
  for (size_t k = 0; k < replaced; ++k) std::string().swap(list_.At(list_.gap_end_ + k));
  list_.gap_end_ += replaced;
  list_.gap_start_ += count_;
  count_ = 0;
}

void LineList::Staging::Drop() noexcept {
  for (size_t k = 0; k < count_; ++k) std::string().swap(list_.At(list_.gap_start_ + k));
  count_ = 0;
}

}  // namespace rovo
