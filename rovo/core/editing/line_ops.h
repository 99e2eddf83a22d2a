// Whole-line edits at the caret: inserting a blank line, aligning a line,
// Enter (to the next line start) and splitting a line at the caret.
#pragma once

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/edit_support.h"

namespace rovo {

enum class AlignMode { kCentre = 0, kRight = 1, kLeft = 2 };

bool InsertLine(BrailleDocument& document);
// False when the line has no text or the text does not fit; the caret moves
// down a line whenever the line exists.
bool AlignLine(BrailleDocument& document, AlignMode mode);
EditResult NextLineStart(BrailleDocument& document);
EditResult SplitLine(BrailleDocument& document);

}  // namespace rovo
