// Numbers in braille: the number sign, then the digits as the cells of あ..ろ
// read in number mode, the decimal point (dot 2) and the thousands comma
// (dot 3). Kanji numerals that count (二冊, 第三) become digits first; the
// large units 万, 億 and 兆 stay kana between groups of digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morphemes.h"

namespace rovo::transcription {

inline constexpr char kNumberSign = '#';
// Between a number or a foreign word and kana that would read on as part
// of it (dots 3, 6).
inline constexpr char kConnector = '-';

bool IsDigitChar(char16_t ch);  // 0-9, full width too
bool IsKanjiNumeral(std::u16string_view text);

// Digits of text made of digits, "." and "," (half or full width): ASCII.
std::string AsciiNumber(std::u16string_view text);

struct NumeralGroup {
  std::string digits;   // ASCII digits; empty when the unit stands alone (万)
  std::u16string unit;  // まん, おく, ちょー, or empty
};
// 二十三 → 23; 二〇二七 → 2027; 三万五千 → 3 まん 5000. Nothing when text
// is no kanji numeral.
std::optional<std::vector<NumeralGroup>> KanjiNumeralGroups(std::u16string_view text);

// The number sign and the cells of an ASCII number ("3.14", "1,000").
void AppendNumberCells(std::string_view ascii, std::string& cells);

// Joins the morphemes the analyser gives apart for one number: digits with
// their decimal point or comma (3 . 14), and a run of kanji numerals
// (二 十 三).
void JoinNumbers(std::vector<platform::Morpheme>& morphemes);

}  // namespace rovo::transcription
