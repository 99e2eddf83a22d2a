// Caret jumps by words, to line ends and to the edges of the page and screen.
#pragma once

#include "rovo/core/document/braille_document.h"

namespace rovo {

// Two cells after the last non-blank cell of the row's line, at most the last
// column; 0 for a blank, empty or missing line.
unsigned LineEndColumn(BrailleDocument& document, unsigned row);
void WordLeft(BrailleDocument& document);
void WordRight(BrailleDocument& document);
void PageTop(BrailleDocument& document);
void PageBottom(BrailleDocument& document);
// Alternates between the bottom and the top of the caret's page.
void PageEdgeToggle(BrailleDocument& document);
void ScreenBottom(BrailleDocument& document);

}  // namespace rovo
