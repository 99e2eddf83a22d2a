/*
 * Fills lines greedily with braille words and hands each finished line to the callback. Paragraph
 * builds the text in one line buffer and Emit flushes it. The line count runs on from paragraph to
 * paragraph, so the numbers in unit_lines keep growing over the breaker's life.
 */
#include "rovo/core/transcription/braille_layout.h"

#include <algorithm>

namespace rovo::transcription {

// A line of nothing but blanks goes out empty and still counts. The buffer is cleared after the
// move because a moved-from string has no specified content.
void LineBreaker::Emit() {
  size_t last = line_.find_last_not_of(' ');
  line_.resize(last == std::string::npos ? 0 : last + 1);
  out_(std::move(line_));
  line_.clear();
  has_content_ = false;
  ++lines_;
}

void LineBreaker::Paragraph(const std::vector<BrailleUnit>& units,
                            std::vector<size_t>* unit_lines) {
  if (unit_lines) unit_lines->clear();
  if (units.empty()) return;
  const size_t width = std::max(1u, width_);
  line_.assign(width > kParagraphIndent + 1 ? kParagraphIndent : 0, ' ');
  has_content_ = false;
  unsigned blanks = 0;
  for (const BrailleUnit& unit : units) {
    const size_t size = unit.cells.size();
    size_t gap = has_content_ ? blanks : 0;
    // With width 10, 6 cells on the line and a gap of 1, a 4-cell word makes 11 and moves down
    // whole. A word wider than the line stays, to be cut from here on.
    if (has_content_ && line_.size() + gap + size > width && size <= width) {
      Emit();
      gap = 0;
    }
    if (unit_lines) unit_lines->push_back(lines_);
    size_t pos = 0;
    auto cut = unit.cuts.begin();
    while (pos < size) {
      // Subtracting unsigned sizes would wrap once the gap passes the width, so the room stops at
      // 0.
      const size_t room = line_.size() + gap < width ? width - line_.size() - gap : 0;
      size_t end = size;
      if (size - pos > room) {
        // The last cut that fits; with none, a line of its own, and a word
        // that no cut makes fit is cut at the line's end.
        while (cut != unit.cuts.end() && *cut <= pos) ++cut;
        auto fit = cut;
        end = pos;
        while (fit != unit.cuts.end() && *fit - pos <= room) end = *fit++;
        if (end == pos) {
          if (has_content_) {
            Emit();
            gap = 0;
            continue;
          }
          end = pos + std::max<size_t>(room, 1);
        }
      }
      line_.append(gap, ' ');
      line_.append(unit.cells, pos, end - pos);
      has_content_ = true;
      pos = end;
      gap = 0;
      if (pos < size) Emit();
    }
    blanks = unit.blanks_after;
  }
  Emit();
}

}  // namespace rovo::transcription
