/*
 * Every edit here is a read-modify-write on the document's current copy string and its cursor, so
 * nothing is kept between calls except the caller's `pending` keys. Typed characters are converted
 * on a working copy first, and the finished cells then go through the same insertion that chords
 * use. Positions are read through one clamping helper, so the edits can index the string without
 * checking the stored cursor again.
 */
#include "rovo/core/search/string_entry.h"

#include <algorithm>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/input/edit_target.h"
#include "rovo/core/input/input_methods.h"
#include "rovo/core/input/key_conversion.h"

namespace rovo::search {
namespace {

// Clamps both ways: a stored -1 becomes 0, and 5 on a three-cell string becomes 3, the place after
// the last cell.
unsigned Cursor(const BrailleDocument& document) {
  const int cursor = std::max(document.CopyStringCursor(), 0);
  return std::min(static_cast<unsigned>(cursor),
                  static_cast<unsigned>(document.CurrentCopyString().size()));
}

}  // namespace

void BeginEntryString(BrailleDocument& document, std::string entry) {
  const size_t cpl = document.Layout().cells_per_line;
  if (entry.size() > cpl) entry.resize(cpl);
  document.SetCurrentCopyString(std::move(entry));
  document.SetCopyStringCursor(0);
}

bool InsertIntoEntry(BrailleDocument& document, IndicatorRules& rules, const std::string& source,
                     const std::string& cells) {
  const unsigned cursor = Cursor(document);
  const std::string& entry = document.CurrentCopyString();
  IndicatorResult built;
  if (IsKeyboardMethod(document.InputMethod())) {
    // The band always inserts, whatever the document's insert state.
    const int insert_mode = document.InsertMode();
    // The insert mode is the document's own setting, so it is put back directly after the call.
    document.SetInsertMode(1);
    built = rules.ApplyIndicators(document, cursor, source, cells, entry);
    document.SetInsertMode(insert_mode);
  } else {
    built = {SpliceCells(entry, cursor, cells, 0), 0};
  }
  // Tested on the built line, indicators included: with 22 cells a line, 21 are kept and 22
  // refused.
  if (built.line.size() >= document.Layout().cells_per_line) return false;
  document.SetCurrentCopyString(std::move(built.line));
  // `added` counts the indicator cells, so cursor 2 with one cell and one indicator moves to 4.
  document.SetCopyStringCursor(static_cast<int>(cursor + cells.size() + built.added));
  return true;
}

bool TypeEntryCharacter(BrailleDocument& document, KanaTranslator& translator,
                        IndicatorRules& rules, std::string& pending, char ch) {
  // A space drops unfinished keys before conversion, so they cannot combine with it.
  if (ch == ' ') pending.clear();
  std::string entry = document.CurrentCopyString();
  unsigned cursor = Cursor(document);
  const std::string entry_before = entry;
  StringTarget target(entry, cursor);
  KeyConverter converter(translator, document.options(), target);
  std::string cells;
  std::string source;
  const bool produced = converter.FeedKey(document.InputMethod(), pending, cells, source, ch);
  // A voicing mark may have taken the previous kana back into the keys.
  const bool combined = entry != entry_before;
  // Must be stored before the insertion, which reads string and cursor from the document again.
  if (combined) {
    document.SetCurrentCopyString(entry);
    document.SetCopyStringCursor(static_cast<int>(cursor));
  }
  if (!produced) return combined;
  // Even when the insertion is refused, a kana already taken back has changed the string.
  return InsertIntoEntry(document, rules, source, cells) || combined;
}

bool EntryCursorLeft(BrailleDocument& document) {
  const unsigned cursor = Cursor(document);
  if (cursor == 0) return false;
  document.SetCopyStringCursor(static_cast<int>(cursor - 1));
  return true;
}

bool EntryCursorRight(BrailleDocument& document) {
  const unsigned cursor = Cursor(document);
  if (cursor >= document.CurrentCopyString().size()) return false;
  document.SetCopyStringCursor(static_cast<int>(cursor + 1));
  return true;
}

bool EntryBackspace(BrailleDocument& document) {
  const unsigned cursor = Cursor(document);
  if (cursor == 0) return false;
  std::string entry = document.CurrentCopyString();
  entry.erase(cursor - 1, 1);
  document.SetCurrentCopyString(std::move(entry));
  document.SetCopyStringCursor(static_cast<int>(cursor - 1));
  return true;
}

// The cursor stays put because the cells after it close up: "ABC" at 1 becomes "AC".
bool EntryDelete(BrailleDocument& document) {
  const unsigned cursor = Cursor(document);
  if (cursor >= document.CurrentCopyString().size()) return false;
  std::string entry = document.CurrentCopyString();
  entry.erase(cursor, 1);
  document.SetCurrentCopyString(std::move(entry));
  return true;
}

}  // namespace rovo::search
