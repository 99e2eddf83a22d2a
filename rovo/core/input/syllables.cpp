/*
 * Searches the romaji table backwards, from cells to rows. One look-up scans for the first match
 * and appends its kana key; the other asks a set of syllable cells.
 */
#include "rovo/core/input/syllables.h"

#include <algorithm>
#include <set>

#include "rovo/core/input/romaji_table.h"

namespace rovo {
namespace {

std::string Upper(std::string_view cells) {
  std::string upper(cells);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

bool CellsToKanaKey(std::string_view cells, std::string& text) {
  for (const RomajiRow& row : RomajiTable()) {
    if (SameIgnoringCase(row.cells, cells)) {
      text += row.kana_key;
      return true;
    }
  }
  return false;
}

bool IsSyllableCells(std::string_view cells) {
  // Built on the first call and kept. Cells go in as the table has them, while queries are
  // upper-cased, so lower-case table cells would never match.
  static const std::set<std::string, std::less<>> syllables = [] {
    std::set<std::string, std::less<>> set;
    auto table = RomajiTable();
    for (size_t i = kFirstSyllableRow; i <= kLastSyllableRow; ++i) {
      if (table[i].cells != "6") set.insert(table[i].cells);
    }
    return set;
  }();
  if (cells.size() > 4) return false;
  return syllables.find(Upper(cells)) != syllables.end();
}

}  // namespace rovo
