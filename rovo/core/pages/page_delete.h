// Deleting a range of pages into the delete buffer, and calling deleted lines
// or pages back in front of the caret.
#pragma once

#include <cstddef>

#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/services/delete_buffer.h"

namespace rovo {

// Pages counted from 1. The removed lines, page lines included, go onto the
// buffer as one group; the caret goes to the top of what the window shows.
bool DeletePages(BrailleDocument& document, size_t from, size_t to, DeleteBuffer& buffer);

// True when lines went into the document.
bool RecallDeleted(BrailleDocument& document, DeleteBuffer& buffer, MessageHost& messages);

}  // namespace rovo
