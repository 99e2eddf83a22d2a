// The ordinary rules and the number, letter and quotation modes of Translate.
#include "rovo/core/translation/translate_pass.h"

namespace rovo::translation {

using cells::IsDigitCell;
using cells::IsLetterCell;
using cells::kTables;

// ---- Ordinary rules (no mode on) -------------------------------------------

void TranslatePass::OnOrdinary(uint8_t c) {
  switch (c) {
    case ';':
      return OnDots56();
    case '-':
      return OnDots36();
    case '[':
      return OnDots246();
    case '1':
      return OnDots2();
    case '3':
      return OnDots25();
    case '7':
      return OnDots2356();
    case '9':
      return OnDots35();
    case ' ':
      return OnBlank();
    case '\r':
      return Consume(1);
    default:
      if (const char16_t reading = kTables.single[c]) Put(reading);
      return Consume(1);
  }
}

// ";" (dots 5, 6): the comma, the foreign-letter sign and bracket pairs.
void TranslatePass::OnDots56() {
  const uint8_t c1 = Peek(1);
  switch (c1) {
    case '\'':
      Put(u'＜');
      PutGlyph('\'');
      angle_bracket_ = true;
      return Consume(2);
    case '-':
      if (Peek(2) == '-') {
        PutGlyph(';');
        PutGlyph('-');
        PutGlyph('-');
        return Consume(3);
      }
      Put(u'『');
      PutGlyph('-');
      double_corner_ = true;
      return Consume(2);
    case '2':
      Put(u'※');
      PutGlyph('2');
      return Consume(2);
    case '7':
      Put(u'《');
      PutGlyph('7');
      return Consume(2);
    case '&':
      PutGlyph(';');
      Put(u'＆');
      return Consume(2);
    case '%':
      PutGlyph(';');
      Put(u'＃');
      return Consume(2);
    case '*':
      PutGlyph(';');
      Put(u'＊');
      return Consume(2);
    case ',':
      PutGlyph(';');
      PutGlyph(',');
      if (Peek(2) == ',') {
        PutGlyph(',');
        letter_mode_ = 3;
        return Consume(3);
      }
      letter_mode_ = 2;
      return Consume(2);
    default:
      break;
  }
  if (IsLetterCell(c1)) {
    PutGlyph(';');
    letter_mode_ = 1;
    return Consume(1);
  }
  Put(u'、');
  Consume(1);
}

// "-" (dots 3, 6): corner brackets, the dash and the wave dash.
void TranslatePass::OnDots36() {
  const uint8_t c1 = Peek(1);
  if (c1 == '2' && double_corner_) {
    PutGlyph('-');
    Put(u'』');
    double_corner_ = false;
    return Consume(2);
  }
  if (c1 == '1' && !corner_open_) {
    if (Peek(2) == '1' && !dash_one_) {
      Put(u'「');
      Put(u'‥');
      Put(u'‥');
      Consume(3);
      if (Peek(0) == '1') {
        Put(u'‥');
        Consume(1);
      }
      return;
    }
    PutGlyph('-');
    PutGlyph('1');
    dash_one_ = false;
    return Consume(2);
  }
  if (c1 == '-') {
    const uint8_t c2 = Peek(2);
    if (c2 == '1' || c2 == '2') {
      PutGlyph('-');
      PutGlyph('-');
      PutGlyph(c2);
      return Consume(3);
    }
    Put(u'～');
    Put(u'～');
    return Consume(2);
  }
  // A single "-": after a two-cell indent it always opens.
  if (OutputIsTwoBlanks() || !corner_open_) {
    Put(u'「');
    corner_open_ = true;
  } else {
    Put(u'」');
    corner_open_ = false;
  }
  Consume(1);
}

// "[" (dots 2, 4, 6): "こ", or the arrows "[33" and "[33O".
void TranslatePass::OnDots246() {
  if (Peek(1) == '3' && Peek(2) == '3') {
    Put(u'←');
    PutGlyph('3');
    PutGlyph('3');
    if (Peek(3) == 'O') {
      Put(u'→');
      return Consume(4);
    }
    return Consume(3);
  }
  Put(u'こ');
  Consume(1);
}

// "1" (dot 2): "っ", or an ellipsis "‥" for each cell of a run "11...".
void TranslatePass::OnDots2() {
  if (Peek(1) != '1') {
    Put(u'っ');
    return Consume(1);
  }
  while (Peek(0) == '1') {
    Put(u'‥');
    Consume(1);
  }
}

// "3" (dots 2, 5): the long vowel, the dash "33" and the arrow "33O".
void TranslatePass::OnDots25() {
  if (Peek(1) != '3') {
    Put(u'ー');
    return Consume(1);
  }
  if (Peek(2) == 'O') {
    PutGlyph('3');
    PutGlyph('3');
    Put(u'→');
    return Consume(3);
  }
  Put(u'－');
  Put(u'－');
  Consume(2);
}

// "7" (dots 2, 3, 5, 6): parentheses and the bracket pairs "71", "72", "77".
void TranslatePass::OnDots2356() {
  const uint8_t c1 = Peek(1);
  if (c1 == '1') {
    if (tortoise_) {
      PutGlyph('7');
      Put(u'〕');
      tortoise_ = false;
      return Consume(2);
    }
    if (!parenthesis_) {
      Put(u'（');
      parenthesis_ = true;
      if (Peek(2) == '1') {
        Put(u'‥');
        Put(u'‥');
        return Consume(3);
      }
      Put(u'っ');
      return Consume(2);
    }
    Put(u'）');
    Put(u'っ');
    parenthesis_ = false;
    return Consume(2);
  }
  if (c1 == '2' || c1 == '7') {
    PutGlyph('7');
    if (c1 == '2') {
      Put(u'》');
    } else {
      PutGlyph('7');
    }
    return Consume(2);
  }
  OnDots2356Single();
}

// A single "7" opens or closes a parenthesis by what precedes it on the line.
void TranslatePass::OnDots2356Single() {
  bool open;
  switch (OutputLength()) {
    case 0:
      open = true;
      break;
    case 1:
      open = out_begin_[0] != u'（';
      break;
    case 2:
      open = OutputIsTwoBlanks() || !parenthesis_;
      break;
    default:
      open = !parenthesis_;
      break;
  }
  Put(open ? u'（' : u'）');
  parenthesis_ = open;
  Consume(1);
}

// "9" (dots 3, 5): "を", or the star "99".
void TranslatePass::OnDots35() {
  if (Peek(1) == '9') {
    PutGlyph('9');
    Put(u'☆');
    return Consume(2);
  }
  Put(u'を');
  Consume(1);
}

// A blank cell: a full-width blank; a capitals mode falls back to small letters.
void TranslatePass::OnBlank() {
  Put(cells::kFullWidthBlank);
  if (letter_mode_ >= 2) letter_mode_ = 1;
  if (quotation_ >= 2) quotation_ = 1;
  Consume(1);
}

// ---- Number mode -----------------------------------------------------------

// "#": the number sign (shown only on the screen), then digits and the signs
// that may stand inside a number, until a rule ends the number.
void TranslatePass::OnNumberSign() {
  if (form_ == TranslationForm::kScreen) PutGlyph('#');
  Consume(1);
  if (Peek(0) == '\'') {
    Put(u'’');
    Consume(1);
  }
  while (NumberStep(Peek(0))) {
  }
}

// A digit and the run of "3" after it: one colon per "3", or, before a new
// number sign, the equals sign "＝＝" for the last two of them, which ends the
// number at that sign. False when the number ends.
bool TranslatePass::DigitAndColons() {
  Put(kTables.digit[Peek(0)]);
  Consume(1);
  long k = 0;
  while (Peek(k) == '3') ++k;
  const bool equals = k >= 2 && Peek(k) == '#';
  for (long i = 0; i < (equals ? k - 2 : k); ++i) Put(u'：');
  if (equals) {
    Put(u'＝');
    Put(u'＝');
  }
  Consume(k);
  return !equals;
}

// One step of the number mode on the cell c at the cursor; false when the
// number ends (the main loop continues at the cursor).
bool TranslatePass::NumberStep(uint8_t c) {
  if (IsDigitCell(c)) return DigitAndColons();
  const uint8_t c1 = Peek(1);
  const bool at_end = Missing(c1);
  switch (c) {
    case '1':
      Put(u'．');
      Consume(1);
      return true;
    case '4':
      Put(u'．');
      Consume(1);
      return false;
    case '#':
      Put(u'、');
      Consume(1);
      return true;
    case '\'':
      if (IsDigitCell(c1) && IsDigitCell(Peek(2)) && IsDigitCell(Peek(3))) {
        Put(u'，');
        Consume(1);
        return true;
      }
      Put(u'わ');
      Consume(1);
      return false;
    case '-':
      if (c1 == '-') {
        Put(u'～');
        Put(u'～');
        Consume(2);
      } else {
        PutGlyph('-');
        Consume(1);
      }
      return false;
    case '5':
      if (at_end) {
        if (AnyModeOn()) {
          PutGlyph('5');
        } else {
          Put(u'？');
        }
      } else if (c1 == '#') {
        Put(u'＋');
      } else {
        return false;
      }
      Consume(1);
      return false;
    case '9':
    case '*':
      if (!at_end && c1 != '#') return false;
      Put(at_end ? kTables.single[c] : (c == '9' ? u'－' : u'×'));
      Consume(1);
      return false;
    case '/':
      if (c1 != '/') return false;
      if (Missing(Peek(2))) {
        Put(u'や');
        Put(u'や');
      } else if (Peek(2) == '#') {
        Put(u'÷');
        Put(u'÷');
      } else {
        return false;
      }
      Consume(2);
      return false;
    default:
      return false;
  }
}

// ---- Letter mode -----------------------------------------------------------

void TranslatePass::PutLetter(uint8_t cell, uint8_t& mode) {
  if (mode == 1) {
    Put(cells::SmallLetter(cell));
    return;
  }
  Put(cells::CapitalLetter(cell));
  if (mode == 2) mode = 1;
}

// A cell while the foreign-letter mode started by ";" is on.
void TranslatePass::OnLetterMode(uint8_t c) {
  if (IsLetterCell(c)) {
    if (c == 'P' && !IsLetterCell(Peek(1))) {
      Put(u'％');
      Consume(1);
    } else {
      LetterRun();
    }
    letter_mode_ = 0;
    return;
  }
  if (c == '/') {
    Put(u'／');
    letter_mode_ = 1;
    return Consume(1);
  }
  if (c == '-') {
    Put(u'－');
    letter_mode_ = 0;
    return Consume(1);
  }
  letter_mode_ = 0;  // the main loop reads c again
}

// A run of letters with capital signs and periods, ended by "-" (consumed) or
// any other cell (not consumed).
void TranslatePass::LetterRun() {
  for (;;) {
    const uint8_t c = Peek(0);
    if (IsLetterCell(c)) {
      PutLetter(c, letter_mode_);
      Consume(1);
    } else if (c == ',') {
      PutCapitalSign(letter_mode_);
    } else if (c == '4') {
      Put(u'．');
      Consume(1);
    } else {
      if (c == '-') {
        Put(u'－');
        Consume(1);
      }
      return;
    }
  }
}

// ---- Quotation mode --------------------------------------------------------

// A cell inside a foreign-language quotation ("8" .. "0"), no letter mode on.
void TranslatePass::OnQuotationMode(uint8_t c) {
  if (IsLetterCell(c)) {
    do {  // the letters of a word at once
      PutLetter(Peek(0), quotation_);
      Consume(1);
    } while (IsLetterCell(Peek(0)));
    return;
  }
  if (c == '-') {
    Put(u'－');
    return Consume(1);
  }
  if (c == '0') {
    PutGlyph('0');
    quotation_ = 0;
    return Consume(1);
  }
  OnOrdinary(c);
}

}  // namespace rovo::translation
