// Typing in the main window with the NONCONVERT key held: the keys convert
// as in typing, but the cells they complete name a kana key, and the short
// text registered under it goes in at the caret instead.
#pragma once

#include <functional>
#include <string>

#include "rovo/core/input/typing_keys.h"

namespace rovo {

// Kana key (Shift-JIS) to the short text registered under it; empty for none.
using ShortTextLookup = std::function<std::string(const std::string& kana_key)>;

// The short text that the cells of one typed kana recall; empty when the
// cells are no kana or nothing is registered.
std::string ShortTextOfCells(const std::string& cells, const ShortTextLookup& lookup);

// A character of the keyboard methods (1, 2). The result's edit is that of
// the insertion, not ok when nothing went in.
TypedKey RecallTypedKey(BrailleDocument& document, KanaTranslator& translator, std::string& pending,
                        char ch, const ShortTextLookup& lookup);

// The cell of a completed chord.
EditResult RecallChordCell(BrailleDocument& document, std::string& pending, char cell,
                           const ShortTextLookup& lookup);

}  // namespace rovo
