// An ordered list of lines with constant-time access by index. It is a gap
// buffer: edits cluster around the caret, so inserting or removing where the
// last edit was costs O(1), and only moving the edit point far costs more.
// The slots live in fixed blocks, so the list grows by adding blocks (moving
// only the lines after the gap) and never copies or doubles a whole array:
// what one edit allocates is bounded by the room it needs. A block holds 256
// lines (8 kB): smaller blocks made moving the gap across a 100,000-line book
// measurably slower (each block starts a new memory stream).
//
// Every change goes through a few operations (a line set, inserted or
// erased, the list cleared or assigned, staged lines committed), and each
// tells the list's recorder first which range it is about to replace: that
// is how the edit history sees every edit, whichever path made it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rovo {

class LineList {
 public:
  LineList() = default;
  LineList(const LineList& other);
  LineList& operator=(const LineList& other);
  // A list moved from is empty.
  LineList(LineList&& other) noexcept;
  LineList& operator=(LineList&& other) noexcept;

  size_t size() const { return end_ - GapLength(); }
  bool empty() const { return size() == 0; }

  const std::string& operator[](size_t i) const { return At(Slot(i)); }
  void Set(size_t i, std::string line);

  // Inserts before position i (i == size() appends).
  void insert(size_t i, std::string line);
  void erase(size_t i);
  // Removes count lines from position i.
  void erase(size_t i, size_t count);
  void push_back(std::string line) { insert(size(), std::move(line)); }
  void pop_back() { erase(size() - 1); }
  void clear();
  void reserve(size_t n);

  // Lines [at, at + count) are replaced by new_count lines; told before.
  class Recorder {
   public:
    virtual void Replacing(const LineList& list, size_t at, size_t count, size_t new_count) = 0;

   protected:
    ~Recorder() = default;
  };
  // The recorder belongs to this list object; it is not copied or moved.
  void SetRecorder(Recorder* recorder) { recorder_ = recorder; }

  class Staging;

 private:
  static constexpr size_t kBlockShift = 8;  // see above
  static constexpr size_t kBlock = size_t{1} << kBlockShift;

  size_t GapLength() const { return gap_end_ - gap_start_; }
  size_t Slot(size_t i) const { return i < gap_start_ ? i : i + GapLength(); }
  std::string& At(size_t slot) { return blocks_[slot >> kBlockShift][slot & (kBlock - 1)]; }
  const std::string& At(size_t slot) const {
    return blocks_[slot >> kBlockShift][slot & (kBlock - 1)];
  }
  void MoveGap(size_t i);
  // Move count lines from slot `from` to slot `to` (up: to > from).
  void MoveUp(size_t from, size_t to, size_t count);
  void MoveDown(size_t from, size_t to, size_t count);
  // Makes the gap at least `length` slots long; throws before changing a line.
  void GrowGap(size_t length);
  void Tell(size_t at, size_t count, size_t new_count) const {
    if (recorder_) recorder_->Replacing(*this, at, count, new_count);
  }
  void Assign(LineList&& other) noexcept;

  std::vector<std::unique_ptr<std::string[]>> blocks_;
  // Lines stand in slots [0, gap_start_) and [gap_end_, end_); blocks past
  // end_ are room already allocated.
  size_t gap_start_ = 0;
  size_t gap_end_ = 0;
  size_t end_ = 0;
  Recorder* recorder_ = nullptr;
};

// New lines made in the list's gap at one position before they become part
// of it: a wrap makes all its lines there, so that running out of memory
// leaves the list exactly as it was, and then lets them take the place of
// the lines they replace without allocating. Staged lines are invisible to
// indexing; the list must not be changed otherwise while a staging is open.
class LineList::Staging {
 public:
  Staging(LineList& list, size_t at);
  ~Staging();
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  size_t size() const { return count_; }
  // Room for n staged lines in all; may throw, the list keeps its lines.
  void reserve(size_t n) { list_.GrowGap(n); }
  void push_back(std::string line);
  // The staged lines replace the `replaced` lines from the staging position.
  void Commit(size_t replaced) noexcept;

 private:
  void Drop() noexcept;

  LineList& list_;
  size_t count_ = 0;
};

}  // namespace rovo
