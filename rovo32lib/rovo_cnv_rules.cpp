// The rules in which the library differs most from the editor's translator:
// brackets decided by the neighbouring cell, letter runs and
// quotations inside one call, and its number loop.
#include "rovo32lib/rovo_cnv.h"

namespace rovo32 {

using rovo::cells::IsDigitCell;
using rovo::cells::IsLetterCell;
using rovo::cells::kTables;

namespace {

// A bracket after one of these cells closes.
bool ClosesAfter(uint8_t previous) {
  return previous == '4' || previous == '5' || previous == '6' || previous == ';';
}

}  // namespace

// "-": corner brackets, "-1", "-2" and the dashes.
void TRovoCnv::OnDots36() {
  const uint8_t c1 = Peek(0);
  if (c1 == '1') {
    if (corner_open_) {
      Put(u'」');
      Put(u'っ');
      corner_open_ = false;
    } else {
      PutGlyph('-');
      PutGlyph('1');
    }
    ++p_;
    return;
  }
  if (c1 == '2') {
    PutGlyph('-');
    Put(u'』');
    ++p_;
    return;
  }
  if (c1 == '-') {
    const uint8_t c2 = Peek(1);
    if (c2 == '1' || c2 == '2') {
      PutGlyph('-');
      PutGlyph('-');
      PutGlyph(c2);
      p_ += 2;
    } else {
      Put(u'～');
      Put(u'～');
      ++p_;
    }
    return;
  }
  const bool first = p_ - source_ == 1;
  const uint8_t previous = Previous();
  bool open;
  if (first || previous == ' ') {
    open = true;
  } else if (ClosesAfter(previous)) {
    open = false;
  } else {
    open = !corner_open_;
  }
  Put(open ? u'「' : u'」');
  corner_open_ = open;
}

// "7": parentheses, "71", "72", "77".
void TRovoCnv::OnDots2356() {
  if (p_ - source_ <= 2) {  // the first or second cell of the input
    Put(u'（');
    parenthesis_open_ = true;
    return;
  }
  const uint8_t c1 = Peek(0);
  if (c1 == '1') {
    if (parenthesis_open_) {
      Put(u'）');
      Put(u'っ');
      parenthesis_open_ = false;
    } else if (tortoise_open_) {
      PutGlyph('7');
      Put(u'〕');
    } else {
      Put(u'（');
      Put(u'っ');
      parenthesis_open_ = true;
    }
    ++p_;
    return;
  }
  if (c1 == '2' || c1 == '7') {
    PutGlyph('7');
    if (c1 == '2') {
      Put(u'》');
    } else {
      PutGlyph('7');
    }
    ++p_;
    return;
  }
  const uint8_t previous = Previous();
  bool open;
  if (previous == ' ') {
    open = true;
  } else if (ClosesAfter(previous)) {
    open = false;
  } else {
    open = !parenthesis_open_;
  }
  Put(open ? u'（' : u'）');
  parenthesis_open_ = open;
}

// ";": bracket pairs and symbols as in the editor, "％", a letter run, or "、".
void TRovoCnv::OnDots56() {
  const uint8_t c1 = Peek(0);
  switch (c1) {
    case '%':
      PutGlyph(';');
      Put(u'＃');
      ++p_;
      return;
    case '&':
      PutGlyph(';');
      Put(u'＆');
      ++p_;
      return;
    case '*':
      PutGlyph(';');
      Put(u'＊');
      ++p_;
      return;
    case '\'':
      Put(u'＜');
      PutGlyph('\'');
      ++p_;
      return;
    case '2':
      Put(u'※');
      PutGlyph('2');
      ++p_;
      return;
    case '7':
      Put(u'《');
      PutGlyph('7');
      ++p_;
      return;
    case '-':
      if (Peek(1) == '-') {
        PutGlyph(';');
        PutGlyph('-');
        PutGlyph('-');
        p_ += 2;
      } else {
        Put(u'『');
        PutGlyph('-');
        ++p_;
      }
      return;
    default:
      break;
  }
  if (c1 == 'P' && !IsLetterCell(Peek(1))) {
    PutGlyph(';');
    Put(u'％');
    ++p_;
    return;
  }
  if (c1 == ',' || IsLetterCell(c1)) {
    PutGlyph(';');
    return LetterRun();
  }
  Put(u'、');
}

// A capital sign inside a letter run or quotation: "," asks for one capital,
// a second "," straight after it for capitals.
void TRovoCnv::PutCapitalSign(uint8_t& capitals, bool& after_comma) {
  PutGlyph(',');
  capitals = after_comma && capitals == 1 ? 2 : 1;
  after_comma = true;
}

void TRovoCnv::PutLetter(uint8_t cell, uint8_t& capitals) {
  if (capitals == 0) return Put(rovo::cells::SmallLetter(cell));
  Put(rovo::cells::CapitalLetter(cell));
  if (capitals == 1) capitals = 0;
}

// Letters and capital signs after ";", up to the first other cell.
void TRovoCnv::LetterRun() {
  uint8_t capitals = 0;
  bool after_comma = false;
  for (uint8_t c = Peek(0); c == ',' || IsLetterCell(c); c = Peek(0)) {
    if (c == ',') {
      PutCapitalSign(capitals, after_comma);
    } else {
      after_comma = false;
      PutLetter(c, capitals);
    }
    ++p_;
  }
}

// "8": a foreign-language quotation up to "0" or the end of the input. Inside
// it no prefix rule applies: every other cell is its single-cell reading.
void TRovoCnv::OnDots236() {
  PutGlyph('8');
  uint8_t capitals = 0;
  bool after_comma = false;
  while (p_ != end_) {
    const uint8_t c = *p_++;
    if (c == '0') return PutGlyph('0');
    if (c == ',') {
      PutCapitalSign(capitals, after_comma);
      continue;
    }
    after_comma = false;
    if (IsLetterCell(c)) {
      PutLetter(c, capitals);
    } else if (const uint16_t code = single_[c]) {
      o_ = PutSjis(o_, code);
    }
  }
}

// "#": the number sign's glyph in both modes, the signs right after it, then
// the number loop.
void TRovoCnv::OnNumberSign() {
  PutGlyph('#');
  if (Peek(0) == '\'') {
    Put(u'’');
    ++p_;
    while (Peek(0) == '#') {
      if (IsDigitCell(Peek(1))) {
        Put(u'、');
        ++p_;
        break;
      }
      PutGlyph('#');
      ++p_;
    }
  } else {
    while (Peek(0) == '#') {
      PutGlyph('#');
      ++p_;
    }
  }
  NumberLoop();
}

// True when at least three digit cells lie after `cell` in the input. The
// third-last digit cell is found once per conversion, so a line of
// apostrophes stays linear.
bool TRovoCnv::ThreeDigitsAfter(const uint8_t* cell) {
  if (!digits_scanned_) {
    third_last_digit_ = nullptr;
    int seen = 0;
    for (const uint8_t* q = end_; q != source_ && seen < 3;) {
      --q;
      if (IsDigitCell(*q) && ++seen == 3) third_last_digit_ = q;
    }
    digits_scanned_ = true;
  }
  return third_last_digit_ != nullptr && third_last_digit_ > cell;
}

// Digits and the signs inside a number; any other cell ends the number before
// it and the main loop reads it.
void TRovoCnv::NumberLoop() {
  while (p_ != end_) {
    const uint8_t c = *p_;
    const uint8_t c1 = Peek(1);
    if (IsDigitCell(c)) {
      Put(kTables.digit[c]);
    } else if (c == '#') {
      if (IsDigitCell(c1)) {
        Put(u'、');
      } else {
        PutGlyph('#');
      }
    } else if (c == '3') {
      if (c1 == '3' && (IsDigitCell(Peek(2)) || Peek(2) == '#')) {
        Put(u'＝');
        Put(u'＝');
        p_ += 2;
        return;
      }
      Put(u'：');
    } else if (c == '\'') {
      Put(ThreeDigitsAfter(p_) ? u'，' : u'わ');
    } else if ((c == '5' || c == '9' || c == '*') && c1 == '#') {
      Put(c == '5' ? u'＋' : c == '9' ? u'－' : u'×');
      ++p_;
      return;
    } else if (c == '/' && c1 == '/' && Peek(2) == '#') {
      Put(u'÷');
      Put(u'÷');
      p_ += 2;
      return;
    } else {
      return;
    }
    ++p_;
  }
}

}  // namespace rovo32
