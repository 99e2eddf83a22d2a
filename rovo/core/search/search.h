// Searching the document for a cell string or an empty line, and for the
// next title or sentence start by the indentation of a line. Cells compare
// byte for byte; there is no wrap-around at either end of the book. Each
// search moves the caret and the top line only when it finds something.
#pragma once

#include <string>

#include "rovo/core/document/braille_document.h"

namespace rovo::search {

// Where a forward search for a string starts on the caret line: normally
// one cell after the caret, so that a hit at the caret is passed over; a
// replace run includes the caret cell where nothing has been searched yet.
enum class FromCaret { kAfter, kIncluding };

// An empty string finds the next line of blanks only (not the caret line,
// never a page line); the caret goes after its last cell. A hit is shown in
// the caret's row.
bool SearchForward(BrailleDocument& document, const std::string& s,
                   FromCaret from = FromCaret::kAfter);
// A hit may start before the caret and end on it. When the hit's line lies
// above the screen's top it becomes row line - i of a window at the top.
bool SearchBackward(BrailleDocument& document, const std::string& s);

// A title's first non-blank cell stands at the title column or further
// right; a sentence start's exactly at the sentence-head column.
bool TitleForward(BrailleDocument& document);
bool TitleBackward(BrailleDocument& document);
bool SentenceForward(BrailleDocument& document);
bool SentenceBackward(BrailleDocument& document);

}  // namespace rovo::search
