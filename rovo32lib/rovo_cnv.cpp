// The conversion loop of TRovoCnv and its prefix rules. Brackets, letters, quotations and numbers
// are in rovo_cnv_rules.cpp.
#include "rovo32lib/rovo_cnv.h"

#include <cstring>

namespace rovo32 {

using rovo::cells::kTables;

namespace {

// The cells a rule of the library handles; every other cell is its
// single-cell reading.
constexpr char kRuleCells[] = "\"#,-.1345789;@[^_";

}  // namespace

TRovoCnv::TRovoCnv(bool use_pair_codes) : use_pair_codes_(use_pair_codes) {
  for (int b = 0; b < 256; ++b) {
    if (const char16_t reading = kTables.single[b]) single_[b] = codes_.Of(reading);
  }
  single_[' '] = codes_.Of(rovo::cells::kBlankSign);
  plain_ = single_;
  for (const char* c = kRuleCells; *c; ++c) plain_[static_cast<uint8_t>(*c)] = 0;
  for (uint8_t c = 0x20; c <= 0x5F; ++c) glyphs_[c & 0x3F] = codes_.Of(rovo::cells::Glyph(c));
  BuildPairCodes(pair_codes_[0], false);
  BuildPairCodes(pair_codes_[1], true);
}

void TRovoCnv::Init() {
  corner_open_ = false;
  parenthesis_open_ = false;
  tortoise_open_ = false;
}

void TRovoCnv::Reserve(size_t bytes) {
  if (bytes <= capacity_) return;
  text_.reset(new char[bytes]);
  capacity_ = bytes;
}

int32_t TRovoCnv::Convert(const char* source, char** destination, int16_t mode) {
  const size_t length = std::strlen(source);
  // No rule writes more characters than it takes cells, no character takes
  // more than two bytes, and a pair step stores four bytes from up to one
  // character ahead; one more for the NUL.
  Reserve(2 * length + 5);
  Init();
  source_ = reinterpret_cast<const uint8_t*>(source);
  p_ = source_;
  end_ = source_ + length;
  o_ = text_.get();
  voicing_glyph_ = (mode & 0xFF) != 0;
  digits_scanned_ = false;

  while (p_ != end_) {
    if (use_pair_codes_ && end_ - p_ >= 2) {
      if (voicing_glyph_) {
        RunPairsInParallel();
      } else {
        RunPairsInSequence();
      }
      if (p_ == end_) break;
    }
    const uint8_t c = *p_++;
    if (const uint16_t code = plain_[c]) {
      o_ = PutSjis(o_, code);
    } else {
      Dispatch(c);
    }
  }
  *o_ = '\0';
  if (destination) *destination = text_.get();
  return static_cast<int32_t>(o_ - text_.get());
}

// With the prefix glyph before a voiced kana, every pair code writes one
// character (two bytes) per cell, so cell i's bytes are the first character
// of the code of cells (i, i + 1), or, when a two-cell code starts at i - 1,
// that code's second character. Only the one-bit "second cell" flag runs from
// cell to cell, and no branch depends on it: every step stores the code's
// four bytes at cell i + second (on a second cell, where the next step writes
// again). Stops before a cell whose rule needs more than the pair, and before
// the last cell.
void TRovoCnv::RunPairsInParallel() {
  const PairCodes& table = pair_codes_[1];
  const uint16_t* const by_pair = table.by_pair.get();
  const PairCode* const codes = table.codes.data();
  const uint8_t* const p = p_;
  char* const o = o_;
  const size_t last = static_cast<size_t>(end_ - p) - 1;
  uint32_t second = 0;
  size_t i = 0;
  for (; i + 1 < last; i += 2) {
    uint16_t key_a, key_b;
    std::memcpy(&key_a, p + i, 2);
    std::memcpy(&key_b, p + i + 1, 2);
    const PairCode& a = codes[by_pair[key_a]];
    const PairCode& b = codes[by_pair[key_b]];
    uint32_t starts_here = second ^ 1u;
    if (starts_here > a.fast) break;
    std::memcpy(o + 2 * (i + second), a.bytes, 4);
    second = starts_here & a.pair;
    starts_here = second ^ 1u;
    if (starts_here > b.fast) {
      ++i;
      break;
    }
    std::memcpy(o + 2 * (i + 1 + second), b.bytes, 4);
    second = starts_here & b.pair;
  }
  if (i + 1 == last) {
    const PairCode& a = table.At(p + i);
    const uint32_t starts_here = second ^ 1u;
    if (starts_here <= a.fast) {
      std::memcpy(o + 2 * (i + second), a.bytes, 4);
      second = starts_here & a.pair;
      ++i;
    }
  }
  i += second;  // a pair that ends on the last cell: its bytes are in place
  p_ = p + i;
  o_ = o + 2 * i;
}

// With the voiced kana alone a pair may write one character for two cells:
// one code after another while they hold, up to the last cell.
void TRovoCnv::RunPairsInSequence() {
  const PairCodes& table = pair_codes_[0];
  const uint8_t* p = p_;
  char* o = o_;
  while (end_ - p >= 2) {
    const PairCode& code = table.At(p);
    if (!code.fast) break;
    std::memcpy(o, code.bytes, 4);
    o += code.size;
    p += code.in;
  }
  p_ = p;
  o_ = o;
}

// The cell c has been taken (the position is after it).
void TRovoCnv::Dispatch(uint8_t c) {
  switch (c) {
    case '"':
      return OnDot5();
    case '#':
      return OnNumberSign();
    case ',':
      return OnComma();
    case '-':
      return OnDots36();
    case '.':
      return OnPrefix(kTables.semi_voiced_contraction, c);
    case '@':
      return OnPrefix(kTables.contraction, c);
    case '^':
      return OnPrefix(kTables.voiced_contraction, c);
    case '1':
      return OnDots2();
    case '3':
      return OnDots25();
    case '4':
      return OnDots256();
    case '5':
      return OnDots26();
    case '7':
      return OnDots2356();
    case '8':
      return OnDots236();
    case '9':
      return OnDots35();
    case ';':
      return OnDots56();
    case '[':
      return OnDots246();
    case '_':
      return OnDots456();
    default:
      break;  // no reading: nothing
  }
}

// 0x22: the voiced form first, then the symbols (no dash-one flag).
void TRovoCnv::OnDot5() {
  const uint8_t c1 = Peek(0);
  if (const char16_t voiced = kTables.voicing[c1].voiced) {
    if (voicing_glyph_) PutGlyph('"');
    Put(voiced);
    ++p_;
    return;
  }
  switch (c1) {
    case '1':
      PutGlyph('"');
      PutGlyph('1');
      break;
    case '7':
      Put(u'〔');
      PutGlyph('7');
      tortoise_open_ = true;
      break;
    case 'Y':
      PutGlyph('"');
      Put(u'□');
      break;
    case 'Z':
      PutGlyph('"');
      Put(u'○');
      break;
    case '(':
      PutGlyph('"');
      Put(u'△');
      break;
    case '=':
      PutGlyph('"');
      Put(u'×');
      break;
    case ')':
      PutGlyph('"');
      PutGlyph(')');
      break;
    case '-':
      PutGlyph('"');
      PutGlyph('-');
      if (Peek(1) == '-') {
        PutGlyph('-');
        ++p_;
      }
      break;
    default:
      Put(u'・');
      return;
  }
  ++p_;
}

// ",": the semi-voiced form first (so ",2" is "＞" alone), then symbol pairs.
void TRovoCnv::OnComma() {
  const uint8_t c1 = Peek(0);
  if (const char16_t voiced = kTables.semi_voicing[c1].voiced) {
    if (voicing_glyph_) PutGlyph(',');
    Put(voiced);
    ++p_;
    return;
  }
  switch (c1) {
    case '2':
      Put(u'＞');
      break;
    case '5':
    case '7':
    case '8':
    case '\'':
    case '-':
      PutGlyph(',');
      PutGlyph(c1);
      break;
    default:
      PutGlyph(',');
      return;
  }
  ++p_;
}

// ".", "@", "^" before a partner of their contraction table, as in the editor.
void TRovoCnv::OnPrefix(const std::array<rovo::cells::KanaPair, 256>& table, uint8_t prefix) {
  const rovo::cells::KanaPair& pair = table[Peek(0)];
  if (!pair.first) return PutGlyph(prefix);
  PutPair(pair);
  ++p_;
}

// "4": a voiced special sound or the full stop.
void TRovoCnv::OnDots256() {
  const rovo::cells::KanaPair& pair = kTables.voiced_special[Peek(0)];
  if (!pair.first) return Put(u'。');
  PutPair(pair);
  ++p_;
}

// "5": the special-sound table first, then "55", else always "？".
void TRovoCnv::OnDots26() {
  const uint8_t c1 = Peek(0);
  if (const rovo::cells::KanaPair& pair = kTables.special[c1]; pair.first) {
    PutPair(pair);
    ++p_;
  } else if (c1 == '5') {
    PutGlyph('5');
    Put(u'＞');
    ++p_;
  } else {
    Put(u'？');
  }
}

// "_": "_XXL" as four glyphs, a voiced contracted special sound, or "／".
void TRovoCnv::OnDots456() {
  if (Peek(0) == 'X' && Peek(1) == 'X' && Peek(2) == 'L') {
    PutGlyph('_');
    PutGlyph('X');
    PutGlyph('X');
    PutGlyph('L');
    p_ += 3;
    return;
  }
  const rovo::cells::KanaPair& pair = kTables.voiced_contracted_special[Peek(0)];
  if (!pair.first) return Put(u'／');
  PutPair(pair);
  ++p_;
}

// "1": "っ", or an ellipsis "‥" for each cell of a run "11...".
void TRovoCnv::OnDots2() {
  if (Peek(0) != '1') return Put(u'っ');
  Put(u'‥');
  while (Peek(0) == '1') {
    Put(u'‥');
    ++p_;
  }
}

// "3": the long vowel; "33O" the arrow; "33" and every further "3" a dash.
void TRovoCnv::OnDots25() {
  if (Peek(0) != '3') return Put(u'ー');
  if (Peek(1) == 'O') {
    PutGlyph('3');
    PutGlyph('3');
    Put(u'→');
    p_ += 2;
    return;
  }
  Put(u'－');
  while (Peek(0) == '3') {
    Put(u'－');
    ++p_;
  }
}

// "9": "を", or the star "99".
void TRovoCnv::OnDots35() {
  if (Peek(0) != '9') return Put(u'を');
  PutGlyph('9');
  Put(u'☆');
  ++p_;
}

// "[": "こ", or the arrows "[33" and "[33O".
void TRovoCnv::OnDots246() {
  if (Peek(0) != '3' || Peek(1) != '3') return Put(u'こ');
  Put(u'←');
  PutGlyph('3');
  PutGlyph('3');
  p_ += 2;
  if (Peek(0) == 'O') {
    Put(u'→');
    ++p_;
  }
}

}  // namespace rovo32
