// Automatic page numbers in the page lines, and their removal, from the page
// line at the caret to the last page.
#pragma once

#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"

namespace rovo {

// True when the page lines changed.
bool NumberPages(BrailleDocument& document, MessageHost& messages);
bool ClearPageNumbers(BrailleDocument& document, MessageHost& messages);

}  // namespace rovo
