// A paragraph cut into the pieces the analyser reads one at a time: after
// each sentence (its closing brackets included), and a long sentence again
// after a comma or, failing that, anywhere between characters, so that the
// analyser's memory stays small whatever the length of a line.
#pragma once

#include <cstddef>
#include <string_view>

namespace rovo::transcription {

inline constexpr size_t kLongestPiece = 4096;  // bytes

// Bytes of the UTF-8 character that starts with b (1 for a stray byte).
size_t Utf8Length(unsigned char b);

template <typename Fn>
void ForEachSentencePiece(std::string_view utf8, Fn&& fn);

}  // namespace rovo::transcription

#include "rovo/core/transcription/sentence_pieces_impl.h"
