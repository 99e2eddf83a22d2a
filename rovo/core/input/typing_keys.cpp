/*
 * Turns a character or a finished chord into an edit at the document's caret and keeps the
 * caller's pending keys in step with it.
 */
#include "rovo/core/input/typing_keys.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/input/key_conversion.h"
#include "rovo/core/input/romaji_table.h"

namespace rovo {

TypedKey TypeKeyboardCharacter(BrailleDocument& document, KanaTranslator& translator,
                               IndicatorRules& indicators, std::string& pending, char ch) {
  if (ch == ' ') pending.clear();
  DocumentTarget target(document);
  KeyConverter converter(translator, document.options(), target);
  TypedKey key;
  key.produced = converter.FeedKey(document.InputMethod(), pending, key.cells, key.echo, ch);
  if (key.produced) key.edit = InsertTyped(document, key.echo, key.cells, indicators);
  // Until here echo held the text that goes with the produced cells, which InsertTyped needs. It
  // may be replaced by the pending keys only after the insert.
  key.echo = pending;
  return key;
}

EditResult TypeSixDotCharacter(BrailleDocument& document, std::string& pending, char ch) {
  if (ch != ' ') return {};
  pending.clear();
  // Relies on row 0 of the table being the space row.
  const RomajiRow& blank = RomajiTable()[0];
  return InsertTyped(document, blank.key, blank.cells);
}

EditResult TypeChordCell(BrailleDocument& document, std::string& pending, char cell) {
  pending.clear();
  return InsertChord(document, std::string(1, cell));
}

}  // namespace rovo
