// An ordered list of lines with constant-time access by index. It is a gap
// buffer: edits cluster around the caret, so inserting or removing where the
// last edit was costs O(1), and only moving the edit point far costs more.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rovo {

class LineList {
 public:
  size_t size() const { return slots_.size() - GapLength(); }
  bool empty() const { return size() == 0; }

  const std::string& operator[](size_t i) const { return slots_[Slot(i)]; }
  std::string& operator[](size_t i) { return slots_[Slot(i)]; }

  // Inserts before position i (i == size() appends).
  void insert(size_t i, std::string line);
  void erase(size_t i);
  // Removes count lines from position i.
  void erase(size_t i, size_t count);
  void push_back(std::string line) { insert(size(), std::move(line)); }
  void pop_back() { erase(size() - 1); }
  void clear();
  void reserve(size_t n);

 private:
  size_t GapLength() const { return gap_end_ - gap_start_; }
  size_t Slot(size_t i) const { return i < gap_start_ ? i : i + GapLength(); }
  void MoveGap(size_t i);
  void EnsureGap();

  std::vector<std::string> slots_;
  size_t gap_start_ = 0;
  size_t gap_end_ = 0;
};

}  // namespace rovo
