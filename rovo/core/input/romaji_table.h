// The romaji table: every typed key (romaji letters, a symbol, a half-width
// katakana character or an escape sequence), the half-width kana form of the
// row, and the cells it types. Searched from the first row; the first match
// wins. Keys and kana keys use single-byte key characters: ASCII, and the
// half-width katakana as the bytes 0xA1..0xDF.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace rovo {

struct RomajiRow {
  std::string key;
  std::string kana_key;
  std::string cells;
};

inline constexpr size_t kRomajiRowCount = 355;
// Rows 1..192 are the syllables; their cells are the kana table.
inline constexpr size_t kFirstSyllableRow = 1;
inline constexpr size_t kLastSyllableRow = 192;

std::span<const RomajiRow> RomajiTable();

// Equality of keys and cells with ASCII letter case ignored.
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace rovo
