// Word division (分かち書き): where a braille word begins. Particles,
// auxiliaries and suffixes stay with the word before them (ネコデス,
// ミルノガ, ヨコハマシ); a verb or adjective that helps after て or で,
// and a formal noun, are written apart (ヨンデ イル, カク コト); the
// parts of a compound noun are written apart where each is a unit of
// meaning of three morae or more (ガッコー キョーイク).
#pragma once

#include <string_view>

#include "platform/morphemes.h"

namespace rovo::transcription {

enum class Joining {
  kNewWord,   // begins a braille word of its own
  kAttached,  // goes on the word before it
  kCompound,  // a noun after a noun: apart when both parts are long enough
};

// How morpheme m joins the morpheme before it in the same sentence.
Joining JoiningOf(const platform::Morpheme& m, const platform::Morpheme& previous);

// A noun that can be one part of a compound noun.
bool IsCompoundPart(const platform::Morpheme& m);

// Morae as the division counts them: small ゃゅょぁぃぅぇぉ add none, a
// word written with two kanji counts as three.
int MoraCount(std::u16string_view kana, std::u16string_view surface);
inline constexpr int kUnitOfMeaning = 3;

}  // namespace rovo::transcription
