/*
 * Reads and rewrites the document's caret line, placing the caret only after the new text is in
 * and keeping its row.
 */
#include "rovo/core/input/edit_target.h"

#include "rovo/core/document/braille_document.h"

namespace rovo {

bool DocumentTarget::Load(std::string& text, unsigned& caret) {
  caret = document_.CursorColumn();
  return document_.GetLine(document_.CaretLine(), text);
}

void DocumentTarget::Store(const std::string& text, unsigned caret) {
  document_.PutLine(document_.CaretLine(), text, PutHow::kReplace);
  document_.SetCaret(caret, document_.CursorRow());
}

}  // namespace rovo
