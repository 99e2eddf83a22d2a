// Typing into the document's caret line: what the window's character and
// chord handlers call once the command keys have had their turn.
#pragma once

#include <string>

#include "rovo/core/editing/edit_support.h"
#include "rovo/core/editing/indicator_rules.h"

namespace rovo {

class BrailleDocument;
class KanaTranslator;

struct TypedKey {
  bool produced = false;
  std::string cells;
  std::string echo;  // the pending keys to show at the caret
  EditResult edit;
};

// A printable character or half-width katakana byte in input method 1 or 2.
// A space first drops the pending keys.
TypedKey TypeKeyboardCharacter(BrailleDocument& document, KanaTranslator& translator,
                               IndicatorRules& indicators, std::string& pending, char ch);

// A character in a six-dot method: only the space types (a blank cell).
EditResult TypeSixDotCharacter(BrailleDocument& document, std::string& pending, char ch);

// The cell of a completed chord at the caret.
EditResult TypeChordCell(BrailleDocument& document, std::string& pending, char cell);

}  // namespace rovo
