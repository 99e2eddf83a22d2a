// Kana spellings compared as one: katakana folded to hiragana, so a word
// typed in either kana finds the other.
#pragma once

#include <string>
#include <string_view>

namespace rovodic {

std::u16string ToHiragana(std::u16string_view text);
std::u16string ToKatakana(std::u16string_view text);

}  // namespace rovodic
