// Lines read by index wherever they are kept: the editor's line lists, a
// vector of strings, or views into a book's bytes, so that a converter reads
// a large book without a string for each of its lines.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rovo {

class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual size_t size() const = 0;
  virtual std::string_view operator[](size_t i) const = 0;
  bool empty() const { return size() == 0; }
};

// Any indexable list of lines, read through the interface.
template <typename List>
class LinesOf final : public LineSource {
 public:
  explicit LinesOf(const List& list) : list_(list) {}
  size_t size() const override { return list_.size(); }
  std::string_view operator[](size_t i) const override { return list_[i]; }

 private:
  const List& list_;
};

// Views into bytes kept elsewhere; a line that is not in those bytes as it
// reads (changed on its way in) is kept here.
class ViewLines final : public LineSource {
 public:
  // `line` stays valid only if it lies within `bytes`; else it is copied.
  void Add(std::string_view line, std::string_view bytes) {
    const bool inside =
        line.data() >= bytes.data() && line.data() + line.size() <= bytes.data() + bytes.size();
    if (!inside) line = kept_.emplace_back(line);
    lines_.push_back(line);
  }
  void reserve(size_t n) { lines_.reserve(n); }
  size_t size() const override { return lines_.size(); }
  std::string_view operator[](size_t i) const override { return lines_[i]; }

 private:
  std::vector<std::string_view> lines_;
  std::deque<std::string> kept_;
};

}  // namespace rovo
