// The kana of a morpheme as braille writes them. The dictionary's reading
// is in standard kana spelling (ガッコウ, ハ for the particle); braille
// writes the particles は and へ as わ and え, and a long vowel spelled with
// う after a kana of the う or お row as ー, while other long vowels keep
// their kana (おねえさん, こおり, せいと) and a verb's own う stays (すう).
// The pronunciation field, which writes every long vowel as ー, says which
// う are long vowels and which particles are spoken わ and え.
#pragma once

#include <string>

#include "platform/morphemes.h"

namespace rovo::transcription {

// Hiragana; empty when the morpheme has no reading. previous is the last
// kana written before the morpheme in the same braille word (0 for none).
std::u16string BrailleKana(const platform::Morpheme& morpheme, char16_t previous);

// Kana of the う or お row (く, ゅ, こ, ょ...): a following う is a long vowel.
bool LengthensWithU(char16_t kana);

}  // namespace rovo::transcription
