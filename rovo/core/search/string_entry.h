// Editing the string typed in the info band: the document's current copy
// string with its entry cursor. Typed cells go in at the cursor with the
// indicators of typing; the string always stays shorter than a line.
#pragma once

#include <string>

#include "rovo/core/editing/indicator_rules.h"

namespace rovo {
class BrailleDocument;
class KanaTranslator;
}  // namespace rovo

namespace rovo::search {

// Makes `entry` the string being typed, cut to the line width, with the
// cursor at its start.
void BeginEntryString(BrailleDocument& document, std::string entry);

// The cells of one typed unit; false (and nothing changes) when the string
// would reach the line width. The keyboard methods add indicators.
bool InsertIntoEntry(BrailleDocument& document, IndicatorRules& rules, const std::string& source,
                     const std::string& cells);

// One typed character of the keyboard methods: converted through the romaji
// or letter tables with `pending` holding what does not yet form a cell.
// True when the string changed.
bool TypeEntryCharacter(BrailleDocument& document, KanaTranslator& translator,
                        IndicatorRules& rules, std::string& pending, char ch);

// Cursor keys and deletion in the string; false when nothing changed.
bool EntryCursorLeft(BrailleDocument& document);
bool EntryCursorRight(BrailleDocument& document);
bool EntryBackspace(BrailleDocument& document);
bool EntryDelete(BrailleDocument& document);

}  // namespace rovo::search
