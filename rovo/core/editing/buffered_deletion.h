// Deletions that keep what they remove: cells go onto the undo buffer with
// the side they were removed from, whole lines onto the delete buffer.
#pragma once

#include "rovo/core/document/braille_document.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/services/undo_buffer.h"

namespace rovo {

// True when anything was deleted.
bool DeleteToLineStart(BrailleDocument& document, UndoBuffer& undo);
bool DeleteToLineEnd(BrailleDocument& document, UndoBuffer& undo);
bool DeleteWord(BrailleDocument& document, UndoBuffer& undo);
// Removes the caret's body line into the delete buffer; refused on a page line.
bool DeleteLine(BrailleDocument& document, DeleteBuffer& deleted);

}  // namespace rovo
