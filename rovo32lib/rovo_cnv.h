// TRovoCnv: the converter of Rovo32Lib. It carries its own
// implementation of the rules, built on the same cell tables but
// organised for a library: no state between calls, one
// switch for the shape of voiced kana, and its own rules for brackets,
// numbers, letters and quotations. It writes Shift-JIS directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "rovo/core/translation/cell_tables.h"
#include "rovo32lib/sjis_codes.h"

namespace rovo32 {

// What the converter's rules give for a cell and the cell after it when the
// result depends on those two cells alone, in Shift-JIS: the two bytes of the
// first character and of the second (if any). fast 0: the rules must run.
struct PairCode {
  uint8_t bytes[4] = {};
  uint8_t size = 0;  // bytes written
  uint8_t in = 0;    // cells consumed
  uint8_t fast = 0;
  uint8_t pair = 0;  // in == 2, as 0 or 1
};

// Pair codes looked up by the two bytes read as one 16-bit number: an index
// per byte pair (only pairs of two cells are filled) into the distinct codes.
struct PairCodes {
  struct Free {
    void operator()(uint16_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint16_t[], Free> by_pair;
  std::vector<PairCode> codes;  // codes[0]: run the rules

  const PairCode& At(const uint8_t* cell) const {
    uint16_t key;
    std::memcpy(&key, cell, sizeof key);
    return codes[by_pair[key]];
  }
};

class TRovoCnv {
 public:
  // use_pair_codes false: every cell through the rules (for tests).
  explicit TRovoCnv(bool use_pair_codes = true);

  // CnvInit: clears the three flags.
  void Init();

  // CnvNABCCtoKANA: converts the NUL-terminated source; *destination points
  // to the converter's NUL-terminated text afterwards. Returns its byte length.
  int32_t Convert(const char* source, char** destination, int16_t mode);

 private:
  // The cell k places after the position, or 0 (NUL) past the end.
  uint8_t Peek(ptrdiff_t k) const { return end_ - p_ > k ? p_[k] : 0; }
  // The cell before the one just taken, or 0 when that was the first.
  uint8_t Previous() const { return p_ - source_ >= 2 ? p_[-2] : 0; }

  void Put(char16_t ch) { o_ = PutSjis(o_, codes_.Of(ch)); }
  void PutGlyph(uint8_t cell) { o_ = PutSjis(o_, glyphs_[cell & 0x3F]); }
  void PutPair(const rovo::cells::KanaPair& pair) {
    Put(pair.first);
    Put(pair.second);
  }
  void Reserve(size_t bytes);

  void BuildPairCodes(PairCodes& table, bool voicing_glyph);
  void RunPairsInParallel();
  void RunPairsInSequence();
  void Dispatch(uint8_t c);
  void OnDot5();
  void OnComma();
  void OnPrefix(const std::array<rovo::cells::KanaPair, 256>& table, uint8_t prefix);
  void OnDots256();
  void OnDots26();
  void OnDots456();
  void OnDots2();
  void OnDots25();
  void OnDots35();
  void OnDots246();

  void OnDots36();
  void OnDots2356();
  void OnDots56();
  void OnDots236();
  void LetterRun();
  void PutCapitalSign(uint8_t& capitals, bool& after_comma);
  void PutLetter(uint8_t cell, uint8_t& capitals);

  void OnNumberSign();
  void NumberLoop();
  bool ThreeDigitsAfter(const uint8_t* cell);

  const bool use_pair_codes_;

  // The converter's fields: the position (p_) and three flags.
  bool corner_open_ = false;
  bool parenthesis_open_ = false;
  bool tortoise_open_ = false;

  // The conversion in progress.
  const uint8_t* source_ = nullptr;
  const uint8_t* p_ = nullptr;
  const uint8_t* end_ = nullptr;
  char* o_ = nullptr;
  bool voicing_glyph_ = true;                  // mode: prefix glyph before a voiced kana
  const uint8_t* third_last_digit_ = nullptr;  // found on first need
  bool digits_scanned_ = false;

  // The library-owned text of the last conversion.
  std::unique_ptr<char[]> text_;
  size_t capacity_ = 0;

  // Shift-JIS forms of the tables, made once.
  SjisCodes codes_;
  std::array<uint16_t, 256> single_{};  // single-cell readings, blank "□"
  std::array<uint16_t, 256> plain_{};   // cells that no rule handles
  std::array<uint16_t, 64> glyphs_{};
  PairCodes pair_codes_[2];  // by mode: voiced kana alone, with the prefix glyph
};

}  // namespace rovo32
