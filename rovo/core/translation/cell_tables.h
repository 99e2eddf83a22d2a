// The meaning of Japanese braille cells as data: the single-cell table, the
// prefix tables (voicing, contractions, special sounds), digits, letters and
// the braille-font characters. This is the one
// source of truth for both converters: KanaTranslator in rovo_core and
// TRovoCnv in librovo32.so compile it. It depends on nothing but the
// standard library.
//
// Every table is indexed by the whole byte, so a look-up needs no range
// check; a zero character means "no entry".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rovo::cells {

// The two characters of a two-cell sign that reads as two kana (a contraction
// or a special sound, one character per cell in both forms).
struct KanaPair {
  char16_t first = 0;
  char16_t second = 0;
};

// A voiced or semi-voiced kana and the plain kana it is written with when the
// voicing mark is shown separately ("が" and "か"; for "ヴ" it is "ウ").
struct VoicedKana {
  char16_t voiced = 0;
  char16_t plain = 0;
};

struct CellTables {
  std::array<char16_t, 256> single{};                     // a cell read on its own
  std::array<VoicedKana, 256> voicing{};                  // after 0x22 (dot 5)
  std::array<VoicedKana, 256> semi_voicing{};             // after "," (dot 6)
  std::array<KanaPair, 256> contraction{};                // after "@" (dot 4)
  std::array<KanaPair, 256> voiced_contraction{};         // after "^" (dots 4, 5)
  std::array<KanaPair, 256> semi_voiced_contraction{};    // after "." (dots 4, 6)
  std::array<KanaPair, 256> special{};                    // after "5" (dots 2, 6)
  std::array<KanaPair, 256> voiced_special{};             // after "4" (dots 2, 5, 6)
  std::array<KanaPair, 256> voiced_contracted_special{};  // after "_" (dots 4, 5, 6)
  std::array<char16_t, 256> digit{};                      // after "#": "A".."J"
  std::array<char16_t, 256> braille_font{};               // full-width form of 0x21..0x7E
};

extern const CellTables kTables;

// The cell glyph: the character the window draws as cell c itself.
constexpr char16_t Glyph(uint8_t cell) {
  return static_cast<char16_t>(0xE000 + (cell - 0x20));
}
constexpr bool IsCell(uint8_t b) {
  return b >= 0x20 && b <= 0x5F;
}
constexpr bool IsLetterCell(uint8_t b) {
  return b >= 'A' && b <= 'Z';
}
constexpr bool IsDigitCell(uint8_t b) {
  return b >= 'A' && b <= 'J';
}
constexpr char16_t SmallLetter(uint8_t cell) {
  return static_cast<char16_t>(u'ａ' + (cell - 'A'));
}
constexpr char16_t CapitalLetter(uint8_t cell) {
  return static_cast<char16_t>(u'Ａ' + (cell - 'A'));
}

inline constexpr char16_t kVoicingMark = u'゛';
inline constexpr char16_t kSemiVoicingMark = u'゜';
// A blank cell: the translator writes a full-width blank, the conversion
// library (and the blank-cell display setting) the blank sign.
inline constexpr char16_t kFullWidthBlank = u'　';
inline constexpr char16_t kBlankSign = u'□';
// Shown on the screen for a byte that is no cell.
inline constexpr char16_t kNotACell = u'〓';

// Every print character the rules write besides the
// table entries, glyphs, digits and letters. The conversion library converts
// these to Shift-JIS once, at initialisation.
inline constexpr std::u16string_view kRuleSymbols =
    u"　□・〔〕○△×「」『』《》‥～－＞＜※＆＃＊％／：＝．，’←→☆（）？！＋÷、。わをかやっー";

// Calls fn(char16_t) for every character either converter can write: the
// table entries, the rule symbols, the 64 glyphs, the digits and letters.
template <typename Fn>
void ForEachOutputCharacter(Fn&& fn) {
  const CellTables& t = kTables;
  for (int b = 0; b < 256; ++b) {
    for (char16_t ch : {t.single[b], t.voicing[b].voiced, t.voicing[b].plain,
                        t.semi_voicing[b].voiced, t.semi_voicing[b].plain, t.digit[b]}) {
      if (ch) fn(ch);
    }
    for (const auto* table : {&t.contraction, &t.voiced_contraction, &t.semi_voiced_contraction,
                              &t.special, &t.voiced_special, &t.voiced_contracted_special}) {
      if ((*table)[b].first) {
        fn((*table)[b].first);
        fn((*table)[b].second);
      }
    }
  }
  for (char16_t ch : kRuleSymbols) fn(ch);
  for (uint8_t c = 0x20; c <= 0x5F; ++c) fn(Glyph(c));
  for (uint8_t c = 'A'; c <= 'Z'; ++c) {
    fn(SmallLetter(c));
    fn(CapitalLetter(c));
  }
  fn(kVoicingMark);
  fn(kSemiVoicingMark);
}

}  // namespace rovo::cells
