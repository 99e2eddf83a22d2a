// Braille words laid out in lines of the book's width: a paragraph starts
// with two blank cells, words are parted by their blanks, a line is broken
// between words, and a word longer than a line is cut where its cuts allow
// (never inside a two-cell sign). Lines come out trimmed of trailing blanks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rovo/core/transcription/braille_unit.h"

namespace rovo::transcription {

inline constexpr unsigned kParagraphIndent = 2;

class LineBreaker {
 public:
  using LineOut = std::function<void(std::string&& line)>;
  LineBreaker(unsigned cells_per_line, LineOut out)
      : width_(cells_per_line), out_(std::move(out)) {}

  // Gives out the lines of one paragraph; unit_lines, when given, receives
  // the line each word starts on, counted over all the lines given out.
  void Paragraph(const std::vector<BrailleUnit>& units, std::vector<size_t>* unit_lines = nullptr);
  size_t lines() const { return lines_; }

 private:
  void Emit();

  unsigned width_;
  LineOut out_;
  std::string line_;
  bool has_content_ = false;
  size_t lines_ = 0;
};

}  // namespace rovo::transcription
