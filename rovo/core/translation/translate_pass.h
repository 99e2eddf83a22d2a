// One left-to-right pass of KanaTranslator::Translate over a line of cells.
// Internal to the translator.
//
// The pass writes into a buffer the caller sized to the input length plus one:
// every rule writes at most as many characters as it consumes cells, and a
// pair-table step stores two characters at most one place ahead of the
// cells it has consumed.
//
// While no mode is on, the pass takes a cell and the cell after it to a pair
// table made from the rules themselves (pair_table.cpp), which gives the
// result of every rule that depends on those two cells alone in one look-up;
// all other cells go through the rules.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rovo/core/translation/cell_tables.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::translation {

// The state that flows from one call into the next.
struct CarriedState {
  bool& corner_bracket_open;
  uint8_t& quotation_mode;
};

// How a voiced or semi-voiced kana is written.
enum class VoicingShape : uint8_t {
  kGlyphAndKana,  // screen form, separate voicing marks off: ⟨0x22⟩が
  kKanaAndMark,   // screen form, separate voicing marks on: か゛
  kKanaAlone,     // reading form: が
};
inline constexpr int kVoicingShapes = 3;

// What the rules give for a cell c and the cell c1 after it when no mode is
// on and the result depends on nothing else: up to two characters and the
// cells consumed. A zero entry (fast 0) means the rules must run.
struct PairEntry {
  char16_t first = 0;  // first and second are stored together, as one word
  char16_t second = 0;
  uint8_t out = 0;
  uint8_t in = 0;
  uint8_t fast = 0;  // 1 when the entry holds the rules' result
  uint8_t pair = 0;  // in == 2, as 0 or 1
};

// The key of the cell at `cell` and the one after it: the two bytes read as
// one 16-bit number.
inline uint16_t PairKey(const uint8_t* cell) {
  uint16_t key;
  std::memcpy(&key, cell, sizeof key);
  return key;
}

// Looked up by the two bytes themselves, so a look-up needs no arithmetic:
// an index per byte pair (only the 64 x 64 pairs of two cells are filled, and
// only their part of the index is ever touched) into the few distinct
// entries. Index 0 is the zero entry: any other byte runs the rules.
struct PairTable {
  const uint16_t* by_pair = nullptr;    // 0x10000 indexes by PairKey
  std::array<uint16_t, 0x100> alone{};  // [c] with no cell after it
  std::vector<PairEntry> entries;

  const PairEntry& At(const uint8_t* cell) const { return entries[by_pair[PairKey(cell)]]; }
  const PairEntry& Alone(uint8_t cell) const { return entries[alone[cell]]; }
};

// The pair tables of the three voicing shapes, by VoicingShape (pair_table.cpp),
// made at the first call.
const PairTable* PairTables();

class TranslatePass {
 public:
  // `out_begin` is the start of the whole output text, `out` where this call
  // writes (the rules look at the output so far); the buffer holds one
  // character more than the input has cells. `pairs` is the pair table of
  // `shape`, or null to run every cell through the rules.
  TranslatePass(const uint8_t* begin, const uint8_t* end, char16_t* out_begin, char16_t* out,
                TranslationForm form, VoicingShape shape, CarriedState carried,
                const PairTable* pairs)
      : p_(begin),
        end_(end),
        out_begin_(out_begin),
        o_(out),
        form_(form),
        shape_(shape),
        pairs_(pairs),
        corner_open_(carried.corner_bracket_open),
        quotation_(carried.quotation_mode) {}

  // Applies the first matching rule once; returns the cells it consumed.
  long StepOnce();

  // Translates up to the end of the input; returns the end of the output.
  char16_t* Run();

 private:
  // The cell k places after the cursor, or 0 past the end of the input.
  uint8_t Peek(long k) const { return end_ - p_ > k ? p_[k] : 0; }
  // True when a looked-ahead cell does not exist (end of the input).
  static bool Missing(uint8_t b) { return b == 0x00 || b == 0x0A || b == 0x1A; }

  void Put(char16_t ch) { *o_++ = ch; }
  void PutGlyph(uint8_t cell) { *o_++ = cells::Glyph(cell); }
  void PutPair(const cells::KanaPair& pair) {
    o_[0] = pair.first;
    o_[1] = pair.second;
    o_ += 2;
  }
  void Consume(long cells) { p_ += cells; }
  long OutputLength() const { return o_ - out_begin_; }
  bool OutputIsTwoBlanks() const;
  bool AnyModeOn() const { return (letter_mode_ | quotation_) != 0; }

  void RunPairsInParallel();
  void RunPairsInSequence();
  void Step(uint8_t c);
  void OnDot5();
  void OnComma();
  void OnPrefix(const std::array<cells::KanaPair, 256>& table, uint8_t prefix);
  void OnDots256();
  void OnDots26();
  void OnDots236();
  void OnDots456();
  void PutVoiced(uint8_t prefix, const cells::VoicedKana& kana, char16_t mark);
  void PutCapitalSign(uint8_t& mode);

  void OnOrdinary(uint8_t c);
  void OnDots56();
  void OnDots36();
  void OnDots246();
  void OnDots2();
  void OnDots25();
  void OnDots2356();
  void OnDots2356Single();
  void OnDots35();
  void OnBlank();

  void OnNumberSign();
  bool NumberStep(uint8_t c);
  bool DigitAndColons();

  void OnLetterMode(uint8_t c);
  void LetterRun();
  void OnQuotationMode(uint8_t c);
  void PutLetter(uint8_t cell, uint8_t& mode);

  const uint8_t* p_;
  const uint8_t* const end_;
  char16_t* const out_begin_;
  char16_t* o_;
  const TranslationForm form_;
  const VoicingShape shape_;
  const PairTable* const pairs_;
  bool& corner_open_;
  uint8_t& quotation_;

  // Cleared at every call.
  bool angle_bracket_ = false;
  bool double_corner_ = false;
  bool parenthesis_ = false;
  bool tortoise_ = false;
  bool dash_one_ = false;
  uint8_t letter_mode_ = 0;  // 0 off, 1 small, 2 next capital, 3 capitals
};

}  // namespace rovo::translation
