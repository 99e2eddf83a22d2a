/*
 * Turns typed characters into braille cells, one key at a time, with the unfinished sequence kept
 * in the caller's pending string between calls. FeedKey sends each character to the kana, letter
 * or romaji conversion. The kana and romaji paths try a modifier first, which takes back the kana
 * before the caret through the edit target, then look for a table row, and leave the rest to
 * ResolveUnmatched. A true result means a unit was converted; false means that more keys are
 * awaited or the input was dropped.
 */
#include "rovo/core/input/key_conversion.h"

#include "rovo/core/input/combination_table.h"
#include "rovo/core/input/combine.h"
#include "rovo/core/input/input_methods.h"
#include "rovo/core/input/romaji_table.h"

namespace rovo {
namespace {

bool IsHalfWidthKana(char ch) {
  // Plain char may be signed, which would make these bytes negative and fail the range test.
  auto b = static_cast<unsigned char>(ch);
  return b >= 0xA1 && b <= 0xDF;
}

bool IsAsciiLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

const RomajiRow* FindByKey(std::string_view keys) {
  for (const RomajiRow& row : RomajiTable()) {
    if (SameIgnoringCase(row.key, keys)) return &row;
  }
  return nullptr;
}

const RomajiRow* FindByKanaKey(std::string_view keys) {
  for (const RomajiRow& row : RomajiTable()) {
    if (row.kana_key == keys) return &row;
  }
  return nullptr;
}

// The first two characters of both agree; a one-character P agrees only with
// a one-character key.
bool SharesOpening(std::string_view pending, std::string_view key) {
  return SameIgnoringCase(pending.substr(0, 2), key.substr(0, 2));
}

bool AnyRowOpensLike(std::string_view pending) {
  for (const RomajiRow& row : RomajiTable()) {
    if (SharesOpening(pending, row.key)) return true;
  }
  return false;
}

bool AnyModifierOpensLike(std::string_view pending) {
  for (std::string_view key : SmallKanaRomajiKeys()) {
    if (SharesOpening(pending, key)) return true;
  }
  return false;
}

// A null row changes nothing, so a failed lookup can be passed straight in and pending is still
// there for the next step. Cells are appended to what the caller already holds.
bool TakeRow(const RomajiRow* row, std::string& pending, std::string& cells) {
  if (!row) return false;
  cells += row->cells;
  pending.clear();
  return true;
}

}  // namespace

bool KeyConverter::FeedKey(int input_method, std::string& pending, std::string& cells,
                           std::string& echo, char ch) {
  // Tested before the method, so kana bytes take the kana path in every input method.
  if (IsHalfWidthKana(ch)) {
    pending.push_back(ch);
    echo = pending;
    return ConvertKanaKey(pending, cells);
  }
  if (input_method == kAlphanumericKana && IsAsciiLetter(ch)) {
    pending.push_back(ch);
    // Copied before converting, because the conversion may clear or shorten pending.
    echo = pending;
    return ConvertLetterKey(pending, cells);
  }
  // Romaji is collected in capitals; the comparisons of single characters in ResolveUnmatched rely
  // on it.
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  pending.push_back(ch);
  echo = pending;
  return ConvertRomaji(pending, cells);
}

bool KeyConverter::Combine(int modifier, std::string& pending) {
  std::string text;
  unsigned caret = 0;
  // At caret 0 there is no kana to join, so the caller drops the modifier.
  if (!target_.Load(text, caret) || caret == 0) return false;
  return CombineWithPrevious(translator_, options_, modifier, target_, pending);
}

bool KeyConverter::ConvertRomaji(std::string& pending, std::string& cells) {
  // On success pending no longer holds the modifier but the romaji key of the joined pair, which
  // the lookup below then converts.
  if (std::optional<int> modifier = ModifierOfRomaji(pending)) {
    if (!Combine(*modifier, pending)) {
      pending.clear();
      return false;
    }
  }
  if (TakeRow(FindByKey(pending), pending, cells)) return true;
  return ResolveUnmatched(pending, cells, true);
}

bool KeyConverter::ConvertKanaKey(std::string& pending, std::string& cells) {
  if (std::optional<int> modifier = ModifierOfKanaKey(pending)) {
    if (!Combine(*modifier, pending)) {
      pending.clear();
      return false;
    }
    // Pending now holds a romaji key, not kana bytes, so the search goes by key rather than by
    // kana_key.
    for (const RomajiRow& row : RomajiTable()) {
      if (row.key == pending) return TakeRow(&row, pending, cells);
    }
    pending.clear();
    return false;
  }
  if (TakeRow(FindByKanaKey(pending), pending, cells)) return true;
  return ResolveUnmatched(pending, cells, false);
}

bool KeyConverter::ConvertLetterKey(std::string& pending, std::string& cells) {
  // A letter is its own cell, in capitals. Anything pending before it is discarded.
  char letter = pending.empty() ? 0 : pending.back();
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter) cells.push_back(letter);
  pending.clear();
  return letter != 0;
}

// Settles a sequence that matches no row: wait if it can still grow, otherwise write what is
// certain and carry the last character on.
bool KeyConverter::ResolveUnmatched(std::string& pending, std::string& cells,
                                    bool against_modifiers) {
  bool opens = AnyRowOpensLike(pending) || (against_modifiers && AnyModifierOpensLike(pending));
  if (opens) {
    // Two characters that open some key wait for a third. If that third fits no row, the first two
    // are dropped and it starts afresh: "KYT" leaves "T".
    if (pending.size() <= 2) return false;
    pending = pending.substr(2, 1);
    return TypeLeftover(pending, cells);
  }
  if (pending.size() < 2) return false;
  // A doubled character writes "1" and keeps one copy, so "KK" leaves "K" waiting for its vowel.
  if (pending[0] == pending[1]) {
    cells += "1";
    pending.resize(1);
    return true;
  }
  if (pending[0] != 'N') {
    // No key opens this way, so the earlier characters are lost and the last one is kept: "KT"
    // leaves "T".
    pending = pending.substr(pending.size() > 2 ? 2 : 1, 1);
    return TypeLeftover(pending, cells);
  }
  // An N before another character stands alone: "NK" writes "0" and leaves "K".
  cells += "0";
  pending = pending.substr(1, 1);
  TypeLeftover(pending, cells);
  // True whatever became of the leftover, since the "0" has already been written.
  return true;
}

// A leftover character that is a whole key on its own (a vowel, a digit, a
// symbol) is typed at once rather than being lost to the next key; a
// modifier key combines as it would when typed alone.
bool KeyConverter::TypeLeftover(std::string& pending, std::string& cells) {
  std::optional<int> modifier = ModifierOfRomaji(pending);
  if (!modifier) modifier = ModifierOfKanaKey(pending);
  if (modifier) {
    if (!Combine(*modifier, pending)) {
      pending.clear();
      return false;
    }
  }
  // If no row matches, pending keeps the character as the start of the next sequence.
  return TakeRow(FindByKey(pending), pending, cells);
}

}  // namespace rovo
