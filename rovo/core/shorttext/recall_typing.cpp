/*
 * Turns typed keys or a chord into cells, the cells into a kana key, and inserts the short text
 * found under that key at the caret. Keys not yet complete stay in the caller's pending string
 * between calls.
 */
#include "rovo/core/shorttext/recall_typing.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/input/key_conversion.h"
#include "rovo/core/input/syllables.h"

namespace rovo {

std::string ShortTextOfCells(const std::string& cells, const ShortTextLookup& lookup) {
  std::string kana_key;
  // Tests lookup first, as calling an empty function would throw.
  if (!lookup || !CellsToKanaKey(cells, kana_key)) return {};
  return lookup(kana_key);
}

TypedKey RecallTypedKey(BrailleDocument& document, KanaTranslator& translator, std::string& pending,
                        char ch, const ShortTextLookup& lookup) {
  // A space starts afresh, without the keys typed before it.
  if (ch == ' ') pending.clear();
  DocumentTarget target(document);
  KeyConverter converter(translator, document.options(), target);
  TypedKey key;
  key.produced = converter.FeedKey(document.InputMethod(), pending, key.cells, key.echo, ch);
  if (key.produced) {
    const std::string value = ShortTextOfCells(key.cells, lookup);
    if (!value.empty()) key.edit = InsertChord(document, value);
  }
  // Replaces the converter's echo with the keys still waiting.
  key.echo = pending;
  return key;
}

EditResult RecallChordCell(BrailleDocument& document, std::string& pending, char cell,
                           const ShortTextLookup& lookup) {
  // A chord is complete in itself, so half-typed keys are dropped.
  pending.clear();
  const std::string value = ShortTextOfCells(std::string(1, cell), lookup);
  return value.empty() ? EditResult{} : InsertChord(document, value);
}

}  // namespace rovo
