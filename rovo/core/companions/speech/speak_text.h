// How a text to be read aloud is handed over: as window messages to the
// talker, one character each, or as the one last argument of the
// command-line speaker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovo::speech {

struct TalkerMessage {
  uint32_t message = 0;
  uint64_t wparam = 0;
  int64_t lparam = 0;
  bool operator==(const TalkerMessage&) const = default;
};

// The 0x414 messages that carry `text` to the talker. A text of exactly one
// two-byte character goes as it is; otherwise the full-width blanks are
// removed ("　　" when nothing is left) and the characters go first, middle,
// last. A single character left after the removal goes as a whole text, so
// that the talker does not wait for a last character that never comes.
std::vector<TalkerMessage> TalkerTextMessages(std::u16string_view text);

// The speaker's argument: the text without full-width blanks, in UTF-8.
std::string SpeakerArgument(std::u16string_view text);

}  // namespace rovo::speech
