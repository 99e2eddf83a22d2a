// Kana to braille cells: the cell tables of the translator read backwards,
// so that what is written here reads back through KanaTranslator as the
// same kana. Katakana and hiragana are alike; ヴ and the long-vowel sign ー
// have cells of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovo::transcription {

// Katakana folded to hiragana (ヴ stays ヴ, ヵ ヶ become か け); other
// characters unchanged.
char16_t ToHiragana(char16_t ch);
std::u16string ToHiragana(std::u16string_view text);
// UTF-8 text as UTF-16 with katakana folded to hiragana.
std::u16string HiraganaOf(std::string_view utf8);

bool IsKana(char16_t ch);  // hiragana, katakana or ー

// Appends the cells of kana to cells; a kana sign of two characters
// (きゃ, ふぁ) takes its one two-cell sign. The position of each sign's
// first cell goes to cuts, when given: a line may be cut there. False when
// a character has no cell: it is left out.
bool AppendKanaCells(std::u16string_view kana, std::string& cells,
                     std::vector<uint32_t>* cuts = nullptr);

// The cell of a punctuation mark that the translator reads on its own
// (。 、 ？ ！ ・), or 0.
char PunctuationCell(char16_t mark);

}  // namespace rovo::transcription
