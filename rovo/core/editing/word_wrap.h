// Re-flowing a paragraph over body lines: wrapping a line that grew past the
// line width into the following lines, and pulling following lines up after
// a deletion. Both run over body indexes, so text flows past page lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/document/braille_document.h"

namespace rovo {

// Where a followed cell of the wrapped text ended up: lines after the first
// one, and its column there.
struct CellPlace {
  size_t lines_after = 0;
  size_t column = 0;
};

struct FlowOutcome {
  size_t lines_changed = 0;
  bool whole_screen = false;  // a line was inserted or removed
  std::optional<CellPlace> followed;
};

// Puts text (longer than the line width) at body index i, moving what does
// not fit into the paragraph's following lines. `follow`, an index into
// text, is the cell whose place the outcome reports.
FlowOutcome WrapBody(BrailleDocument& document, size_t body_index, std::string text,
                     std::optional<size_t> follow = std::nullopt);

// Fills the free space at the end of body line i − 1 with the words of body
// line i and its followers, up to the next paragraph.
FlowOutcome PullUpLines(BrailleDocument& document, size_t body_index);

}  // namespace rovo
