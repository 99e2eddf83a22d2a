// The pair tables of the translator: for every cell and the cell after it,
// what the rules themselves give when that result depends on those two cells
// alone. Each entry is made by running the rules on the two cells, so the
// tables hold no reading of their own; this file only knows which rules read
// no state, no output so far and no third cell.
#include <cstdlib>
#include <cstring>
#include <map>

#include "rovo/core/translation/translate_pass.h"

namespace rovo::translation {
namespace {

// True when, with no mode on, the rule for c followed by c1 (0: no cell)
// reads nothing but c and c1 and changes no state.
bool ReadsOnlyThePair(uint8_t c, uint8_t c1) {
  switch (c) {
    case '#':  // number mode
    case '-':  // corner-bracket state, flags, the output so far
    case '7':  // parenthesis and tortoise flags, the output so far
    case '8':  // starts the quotation mode
      return false;
    case '"':
      return c1 != '7' && c1 != '-';  // "7" sets a flag, "-" looks at c2
    case ',':
      return c1 != '2';  // "2" reads the angle-bracket flag
    case ';':            // pairs that set a flag or a letter mode, or look at c2
      return !(c1 == '\'' || c1 == '-' || c1 == ',' || cells::IsLetterCell(c1));
    case '_':
      return c1 != 'X';  // "_XXL"
    case '1':
      return c1 != '1';  // a run of "1"
    case '3':
      return c1 != '3';  // "33", "33O"
    case '[':
      return c1 != '3';  // "[33", "[33O"
    default:
      return cells::IsCell(c);  // the other cells, the blank included
  }
}

// What the rules give for the cell c, followed by c1 or (c1 == 0) by nothing.
PairEntry RulesFor(uint8_t c, uint8_t c1, VoicingShape shape) {
  if (!ReadsOnlyThePair(c, c1)) return {};
  const uint8_t cells[2] = {c, c1};
  char16_t out[3] = {};
  bool corner_open = false;
  uint8_t quotation = 0;
  TranslatePass pass(
      cells, cells + (c1 ? 2 : 1), out, out,
      shape == VoicingShape::kKanaAlone ? TranslationForm::kReading : TranslationForm::kScreen,
      shape, {corner_open, quotation}, nullptr);
  const long consumed = pass.StepOnce();
  const long written = out[1] ? 2 : out[0] ? 1 : 0;
  // The screen form's one character per cell, which the parallel run relies on.
  if (shape != VoicingShape::kKanaAlone && written != consumed) std::abort();
  return {out[0], out[1],       static_cast<uint8_t>(written), static_cast<uint8_t>(consumed),
          1,      consumed == 2};
}

// The index of an entry equal to `entry`, added when there is none yet.
uint16_t IndexOf(std::vector<PairEntry>& entries, std::map<uint64_t, uint16_t>& known,
                 const PairEntry& entry) {
  static_assert(sizeof(PairEntry) == sizeof(uint64_t));
  uint64_t key;
  std::memcpy(&key, &entry, sizeof key);
  auto [at, added] = known.try_emplace(key, static_cast<uint16_t>(entries.size()));
  if (added) entries.push_back(entry);
  return at->second;
}

// Fills the entries of two cells and of a cell at the end; every index with
// another byte stays 0 (the rules run there). calloc: the index pages of
// pairs that are not two cells are never touched.
void Build(PairTable& table, VoicingShape shape) {
  auto* by_pair = static_cast<uint16_t*>(std::calloc(0x10000, sizeof(uint16_t)));
  if (!by_pair) std::abort();
  table.entries.assign(1, PairEntry{});
  std::map<uint64_t, uint16_t> known{{0, 0}};
  for (int c = 0x20; c <= 0x5F; ++c) {
    for (int c1 = 0x20; c1 <= 0x5F; ++c1) {
      const uint8_t two[2] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c1)};
      by_pair[PairKey(two)] = IndexOf(table.entries, known, RulesFor(two[0], two[1], shape));
    }
    table.alone[c] = IndexOf(table.entries, known, RulesFor(static_cast<uint8_t>(c), 0, shape));
  }
  table.by_pair = by_pair;
}

}  // namespace

const PairTable* PairTables() {
  static const std::array<PairTable, kVoicingShapes> tables = [] {
    std::array<PairTable, kVoicingShapes> made;
    for (int shape = 0; shape < kVoicingShapes; ++shape) {
      Build(made[shape], static_cast<VoicingShape>(shape));
    }
    return made;
  }();
  return tables.data();
}

}  // namespace rovo::translation
