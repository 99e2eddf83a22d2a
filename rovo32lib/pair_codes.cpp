// The pair codes of TRovoCnv: for every cell and the cell after it, what the
// converter's own rules give, in Shift-JIS, when that result depends on those
// two cells alone. Each code is made by running the rules on the two cells,
// so the codes hold no reading of their own; this file only knows which of
// the library's rules read nothing else.
#include <cstdlib>
#include <cstring>
#include <map>

#include "rovo32lib/rovo_cnv.h"

namespace rovo32 {
namespace {

// True when the rule for the cell c followed by c1 reads no flag, no cell
// before c, no position and no third cell, and changes no flag.
bool ReadsOnlyThePair(uint8_t c, uint8_t c1) {
  switch (c) {
    case '#':  // the number loop
    case '-':  // the cell before, the position, the corner-bracket flag
    case '7':  // the same for parentheses, and the tortoise flag
    case '8':  // a quotation runs to "0"
      return false;
    case '"':
      return c1 != '7' && c1 != '-';  // "7" sets a flag, "-" looks at c2
    case ';':                         // "-", "P" look at c2; letter runs
      return !(c1 == '-' || c1 == 'P' || c1 == ',' || rovo::cells::IsLetterCell(c1));
    case '_':
      return c1 != 'X';  // "_XXL"
    case '1':
      return c1 != '1';  // a run of "1"
    case '3':
      return c1 != '3';  // a run of "3", "33O"
    case '[':
      return c1 != '3';  // "[33", "[33O"
    default:
      return rovo::cells::IsCell(c);
  }
}

// The index of a code equal to `code`, added when there is none yet.
uint16_t IndexOf(std::vector<PairCode>& codes, std::map<uint64_t, uint16_t>& known,
                 const PairCode& code) {
  static_assert(sizeof(PairCode) == sizeof(uint64_t));
  uint64_t key;
  std::memcpy(&key, &code, sizeof key);
  auto [at, added] = known.try_emplace(key, static_cast<uint16_t>(codes.size()));
  if (added) codes.push_back(code);
  return at->second;
}

}  // namespace

// Runs the rules once on two cells in the given mode. With the prefix glyph
// (the parallel run) a code must write exactly two bytes per cell.
void TRovoCnv::BuildPairCodes(PairCodes& table, bool voicing_glyph) {
  auto* by_pair = static_cast<uint16_t*>(std::calloc(0x10000, sizeof(uint16_t)));
  if (!by_pair) throw std::bad_alloc();
  table.by_pair.reset(by_pair);
  table.codes.assign(1, PairCode{});
  std::map<uint64_t, uint16_t> known{{0, 0}};
  char out[16];
  for (int c = 0x20; c <= 0x5F; ++c) {
    for (int c1 = 0x20; c1 <= 0x5F; ++c1) {
      const uint8_t cells[2] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c1)};
      if (!ReadsOnlyThePair(cells[0], cells[1])) continue;
      Init();
      source_ = cells;
      p_ = cells;
      end_ = cells + 2;
      o_ = out;
      voicing_glyph_ = voicing_glyph;
      const uint8_t taken = *p_++;
      if (const uint16_t code = plain_[taken]) {
        o_ = PutSjis(o_, code);
      } else {
        Dispatch(taken);
      }
      PairCode code;
      code.size = static_cast<uint8_t>(o_ - out);
      code.in = static_cast<uint8_t>(p_ - cells);
      const bool two_bytes_each = code.size == 2 * code.in;
      if (code.size > 4 || (voicing_glyph && !two_bytes_each)) continue;
      std::memcpy(code.bytes, out, code.size);
      code.fast = 1;
      code.pair = code.in == 2;
      uint16_t key;
      std::memcpy(&key, cells, sizeof key);
      by_pair[key] = IndexOf(table.codes, known, code);
    }
  }
}

}  // namespace rovo32
