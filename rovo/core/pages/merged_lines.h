// Page operations work on one list of all lines, page lines in place, so
// that whole pages are cut, copied and put back by position.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "rovo/core/document/braille_document.h"

namespace rovo {

// Runs edit on the merged list and takes the page lines out again, also when
// edit throws.
template <typename Fn>
void OnMergedLines(BrailleDocument& document, Fn&& edit) {
  bool page_lines = document.Layout().page_line_processing;
  if (page_lines) document.MergePageLines();
  struct Split {
    BrailleDocument& document;
    bool on;
    ~Split() {
      if (on) document.SplitPageLines();
    }
  } split{document, page_lines};
  edit(document.body());
}

inline void InsertLines(LineList& lines, size_t at, const std::vector<std::string>& group) {
  at = std::min(at, lines.size());
  for (size_t i = 0; i < group.size(); ++i) lines.insert(at + i, group[i]);
}

}  // namespace rovo
