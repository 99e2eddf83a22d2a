// The lines of a transcription as a new book has them: pages of the
// chosen layout, each opened by an empty page line when page lines are
// kept, written as a VKA file (blank catalog) or put into a document.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/vka_format.h"

namespace rovo::transcription {

// The VKA file of the body lines (taken): an empty page line before each
// page's body when page lines are kept. A text that gave no line is a book
// of one empty line.
std::string VkaBookBytes(std::vector<std::string>&& body, const VkaLayout& layout, bool page_lines);

// The document's lines replaced by the body lines, page lines empty.
void FillDocument(std::vector<std::string>&& body, BrailleDocument& document);

}  // namespace rovo::transcription
