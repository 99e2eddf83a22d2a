// The main loop of Translate: runs of pair-table look-ups, and the rules
// tested before any mode. The
// ordinary rules and the number, letter and quotation modes are in
// translate_rules.cpp; the pair tables in pair_table.cpp.
#include "rovo/core/translation/translate_pass.h"

#include <cstring>

namespace rovo::translation {

using cells::kTables;

char16_t* TranslatePass::Run() {
  while (p_ != end_) {
    if (pairs_ && !AnyModeOn()) {
      if (shape_ == VoicingShape::kKanaAlone) {
        RunPairsInSequence();
      } else {
        RunPairsInParallel();
      }
      if (p_ == end_) break;
    }
    const uint8_t c = *p_;
    if (Missing(c)) break;
    Step(c);
  }
  letter_mode_ = 0;
  return o_;
}

namespace {

// The pair entries of the cells from i up to (not including) `last`, the last
// cell of the input, two cells a turn. Returns the first cell whose rule
// needs more than the pair (`second` is then 0), or `last`.
inline size_t RunPairs(const PairTable& table, const uint8_t* p, char16_t* o, size_t i, size_t last,
                       uint32_t& second) {
  // Locals, so that the stores into the output cannot make them be read again.
  const uint16_t* const by_pair = table.by_pair;
  const PairEntry* const entries = table.entries.data();
  uint32_t in_pair = second;
  for (; i + 1 < last; i += 2) {
    const PairEntry& a = entries[by_pair[PairKey(p + i)]];
    const PairEntry& b = entries[by_pair[PairKey(p + i + 1)]];
    uint32_t starts_here = in_pair ^ 1u;
    if (starts_here > a.fast) break;
    std::memcpy(o + i + in_pair, &a.first, 2 * sizeof(char16_t));  // first and second
    in_pair = starts_here & a.pair;
    starts_here = in_pair ^ 1u;
    if (starts_here > b.fast) {
      second = 0;
      return i + 1;
    }
    std::memcpy(o + i + 1 + in_pair, &b.first, 2 * sizeof(char16_t));
    in_pair = starts_here & b.pair;
  }
  if (i + 1 == last) {
    const PairEntry& a = entries[by_pair[PairKey(p + i)]];
    const uint32_t starts_here = in_pair ^ 1u;
    if (starts_here <= a.fast) {
      std::memcpy(o + i + in_pair, &a.first, 2 * sizeof(char16_t));
      in_pair = starts_here & a.pair;
      ++i;
    }
  }
  second = in_pair;
  return i;
}

}  // namespace

// The screen form gives one character per cell, so cell i's character is
// the first character of the pair entry of cells (i, i + 1), or, when a
// two-cell entry starts at i - 1, that entry's second character. Only the
// one-bit "second cell of a pair" flag runs from cell to cell, and no branch
// depends on it: every step stores the entry's two characters at i + second
// (on a second cell, at i + 1 and i + 2, where the next step writes again).
// A cell whose rule needs more than the pair is translated by the rules in
// place, as long as no mode comes on; a byte that is no cell ends the run.
void TranslatePass::RunPairsInParallel() {
  const uint8_t* const p = p_;
  char16_t* const o = o_;
  const size_t last = static_cast<size_t>(end_ - p) - 1;
  uint32_t second = 0;  // cell i is the second cell of a two-cell entry
  size_t i = 0;
  for (;;) {
    i = RunPairs(*pairs_, p, o, i, last, second);
    if (i == last) break;
    // Cell i's rule needs more than the pair (and cell i starts a rule).
    if (!cells::IsCell(p[i])) break;
    p_ = p + i;
    o_ = o + i;
    Step(p[i]);
    if (AnyModeOn() || o_ - o != p_ - p) return;
    i = static_cast<size_t>(p_ - p);
    if (i >= last) break;
  }
  if (second) {
    ++i;                   // the last cell closed a pair; its character is in place
  } else if (i == last) {  // the last cell, with no cell after it
    const PairEntry& e = pairs_->Alone(p[i]);
    if (e.fast) o[i++] = e.first;
  }
  p_ = p + i;
  o_ = o + i;
}

// One pair entry after another while they hold; stops at the end of the
// input or before a cell whose rule needs more than the pair.
void TranslatePass::RunPairsInSequence() {
  const PairTable& table = *pairs_;
  const uint8_t* p = p_;
  char16_t* o = o_;
  while (p != end_) {
    const PairEntry& e = end_ - p > 1 ? table.At(p) : table.Alone(*p);
    if (!e.fast) break;
    o[0] = e.first;
    o[1] = e.second;
    o += e.out;
    p += e.in;
  }
  p_ = p;
  o_ = o;
}

long TranslatePass::StepOnce() {
  const uint8_t* before = p_;
  if (p_ != end_ && !Missing(*p_)) Step(*p_);
  return p_ - before;
}

bool TranslatePass::OutputIsTwoBlanks() const {
  return OutputLength() == 2 && out_begin_[0] == cells::kFullWidthBlank &&
         out_begin_[1] == cells::kFullWidthBlank;
}

// Rules 1..8 apply whatever mode is on; then the letter mode, the quotation
// mode and the ordinary rules, in that order.
void TranslatePass::Step(uint8_t c) {
  // A byte that is no cell (a small letter, a control byte) shows as one
  // placeholder on the screen, so that every later column keeps its cell.
  if ((c < 0x20 || c > 0x5F) && c != '\r' && !kTables.single[c]) {
    if (form_ == TranslationForm::kScreen) Put(cells::kNotACell);
    return Consume(1);
  }
  switch (c) {
    case '"':
      return OnDot5();
    case '#':
      return OnNumberSign();
    case ',':
      return OnComma();
    case '.':
      return OnPrefix(kTables.semi_voiced_contraction, c);
    case '@':
      return OnPrefix(kTables.contraction, c);
    case '^':
      return OnPrefix(kTables.voiced_contraction, c);
    case '4':
      return OnDots256();
    case '5':
      return OnDots26();
    case '8':
      return OnDots236();
    case '_':
      return OnDots456();
    default:
      break;
  }
  if (letter_mode_) return OnLetterMode(c);
  if (quotation_) return OnQuotationMode(c);
  OnOrdinary(c);
}

// A voiced or semi-voiced kana in the shape of the form: the kana alone when
// reading; on the screen the prefix glyph and the kana, or, with the dakuten
// display setting on, the plain kana and the mark. Two cells.
void TranslatePass::PutVoiced(uint8_t prefix, const cells::VoicedKana& kana, char16_t mark) {
  switch (shape_) {
    case VoicingShape::kKanaAlone:
      Put(kana.voiced);
      break;
    case VoicingShape::kKanaAndMark:
      Put(kana.plain);
      Put(mark);
      break;
    default:
      PutGlyph(prefix);
      Put(kana.voiced);
      break;
  }
  Consume(2);
}

// Rule 1: 0x22 (dot 5), the voicing sign and a few symbols.
void TranslatePass::OnDot5() {
  const uint8_t c1 = Peek(1);
  switch (c1) {
    case '1':
      PutGlyph('"');
      PutGlyph('1');
      return Consume(2);
    case '7':
      Put(u'〔');
      PutGlyph('7');
      tortoise_ = true;
      return Consume(2);
    case 'Y':
      PutGlyph('"');
      Put(u'□');
      return Consume(2);
    case 'Z':
      PutGlyph('"');
      Put(u'○');
      return Consume(2);
    case '(':
      PutGlyph('"');
      Put(u'△');
      return Consume(2);
    case '=':
      PutGlyph('"');
      Put(u'×');
      return Consume(2);
    case ')':
      PutGlyph('"');
      PutGlyph(')');
      return Consume(2);
    case '-':
      PutGlyph('"');
      PutGlyph('-');
      if (Peek(2) == '-') {
        PutGlyph('-');
        return Consume(3);
      }
      dash_one_ = true;
      return Consume(2);
    default:
      break;
  }
  if (kTables.voicing[c1].voiced) return PutVoiced('"', kTables.voicing[c1], cells::kVoicingMark);
  Put(u'・');
  Consume(1);
}

// A capital sign while a letter or quotation mode is on: "," asks for one
// capital, ",," for capitals.
void TranslatePass::PutCapitalSign(uint8_t& mode) {
  PutGlyph(',');
  if (Peek(1) == ',') {
    PutGlyph(',');
    mode = 3;
    return Consume(2);
  }
  mode = 2;
  Consume(1);
}

// Rule 3: "," (dot 6), the semi-voicing sign, capital sign and symbols.
void TranslatePass::OnComma() {
  if (quotation_) return PutCapitalSign(quotation_);
  if (letter_mode_) return PutCapitalSign(letter_mode_);
  const uint8_t c1 = Peek(1);
  switch (c1) {
    case '2':
      PutGlyph(',');
      if (angle_bracket_) {
        Put(u'＞');
      } else {
        PutGlyph('2');
      }
      angle_bracket_ = false;
      return Consume(2);
    case '5':
    case '\'':
    case '-':
    case '7':
      PutGlyph(',');
      PutGlyph(c1);
      return Consume(2);
    default:
      break;
  }
  if (kTables.semi_voicing[c1].voiced) {
    return PutVoiced(',', kTables.semi_voicing[c1], cells::kSemiVoicingMark);
  }
  PutGlyph(',');
  Consume(1);
}

// Rule 4: ".", "@", "^" before a partner of their contraction table.
void TranslatePass::OnPrefix(const std::array<cells::KanaPair, 256>& table, uint8_t prefix) {
  const cells::KanaPair& pair = table[Peek(1)];
  if (pair.first) {
    PutPair(pair);
    return Consume(2);
  }
  PutGlyph(prefix);
  Consume(1);
}

// Rule 5: "4", a voiced special sound or the full stop.
void TranslatePass::OnDots256() {
  const cells::KanaPair& pair = kTables.voiced_special[Peek(1)];
  if (pair.first) {
    PutPair(pair);
    return Consume(2);
  }
  Put(u'。');
  Consume(1);
}

// Rule 6: "5", a special sound or the question mark.
void TranslatePass::OnDots26() {
  const uint8_t c1 = Peek(1);
  const bool ends_question =
      Missing(c1) || c1 == ' ' || c1 == '4' || c1 == '6' || c1 == '-' || c1 == '#';
  if (!ends_question) {
    if (c1 == '5') {
      PutGlyph('5');
      Put(u'＞');
      return Consume(2);
    }
    const cells::KanaPair& pair = kTables.special[c1];
    if (pair.first) {
      PutPair(pair);
      return Consume(2);
    }
  }
  if (AnyModeOn()) {
    PutGlyph('5');
  } else {
    Put(u'？');
  }
  Consume(1);
}

// Rule 7: "8" opens a foreign-language quotation.
void TranslatePass::OnDots236() {
  if (AnyModeOn()) {
    Put(u'？');
  } else {
    PutGlyph('8');
    quotation_ = 1;
  }
  Consume(1);
}

// Rule 8: "_", a voiced contracted special sound or the slash.
void TranslatePass::OnDots456() {
  if (Peek(1) == 'X' && Peek(2) == 'X' && Peek(3) == 'L') {
    PutGlyph('_');
    PutGlyph('X');
    PutGlyph('X');
    PutGlyph('L');
    return Consume(4);
  }
  const cells::KanaPair& pair = kTables.voiced_contracted_special[Peek(1)];
  if (pair.first) {
    PutPair(pair);
    return Consume(2);
  }
  Put(u'／');
  Consume(1);
}

}  // namespace rovo::translation
