// Reading document lines in place for the searches: no copy of each line,
// and no page line created for a page that holds no body line, so a search
// over a book never adds stray lines.
#pragma once

#include <cstddef>
#include <string>

#include "rovo/core/document/braille_document.h"

namespace rovo::search {

class LineReader {
 public:
  explicit LineReader(const BrailleDocument& document)
      : body_(document.body()), pages_(document.page_lines()), layout_(document.Layout()) {}

  // Null when the line does not exist. A page line missing from its list
  // reads as "  " while its page holds a body line.
  const std::string* Line(size_t line) const {
    if (!layout_.page_line_processing) return line < body_.size() ? &body_[line] : nullptr;
    const size_t per_page = layout_.lines_per_page;
    const size_t page = line / per_page;
    if (line % per_page == 0) {
      if (page < pages_.size()) return &pages_[page];
      return line - page < body_.size() ? &kMissingPageLine : nullptr;
    }
    const size_t index = line - page - 1;
    return index < body_.size() ? &body_[index] : nullptr;
  }

  bool IsPageLine(size_t line) const {
    return layout_.page_line_processing && line % layout_.lines_per_page == 0;
  }

  const DocumentLayout& layout() const { return layout_; }

 private:
  static inline const std::string kMissingPageLine = "  ";

  const LineList& body_;
  const LineList& pages_;
  DocumentLayout layout_;
};

}  // namespace rovo::search
