// Latin letters in braille: the foreign-letter sign (dots 5, 6), then the
// letters; a capital takes the capital sign (dot 6) before it, a word all
// in capitals the double capital sign once at its start. Half-width and
// full-width letters are alike.
#pragma once

#include <string>
#include <string_view>

namespace rovo::transcription {

inline constexpr char kForeignLetterSign = ';';
inline constexpr char kCapitalSign = ',';

// a-z, A-Z, ａ-ｚ, Ａ-Ｚ folded to ASCII; 0 for any other character.
char AsciiLetter(char16_t ch);

// Appends the cells of a run of letters (every character a letter); the
// foreign-letter sign is written only when start is set, a run that goes
// on from a run before it needs none.
void AppendLetterCells(std::u16string_view letters, bool start, std::string& cells);

}  // namespace rovo::transcription
