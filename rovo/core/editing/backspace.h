// Removing the cell before the caret (or, at a line start, joining the line
// to the one above) and the cell at the caret.
#pragma once

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/edit_support.h"

namespace rovo {

DeleteResult Backspace(BrailleDocument& document);
// Moves the caret one cell right, then Backspace.
DeleteResult DeleteCell(BrailleDocument& document);

}  // namespace rovo
