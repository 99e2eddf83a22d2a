/*
 * Turns a text into the form each speech device takes. For the talker it is converted to Shift-JIS
 * and cut into one message a character, with wParam telling the place in the text; for the speaker
 * it becomes one UTF-8 string. Both drop full-width blanks, the talker with exceptions for very
 * short or blank texts.
 */
#include "rovo/core/companions/speech/speak_text.h"

#include "platform/codec.h"
#include "protocols/talker.h"

namespace rovo::speech {
namespace {

constexpr char16_t kFullWidthBlank = u'\u3000';

std::u16string WithoutFullWidthBlanks(std::u16string_view text) {
  std::u16string kept;
  for (char16_t ch : text) {
    if (ch != kFullWidthBlank) kept += ch;
  }
  return kept;
}

// The Shift-JIS characters of `sjis`, each as its lParam.
std::vector<int64_t> CharacterCodes(std::string_view sjis) {
  std::vector<int64_t> codes;
  for (size_t i = 0; i < sjis.size();) {
    const auto lead = static_cast<unsigned char>(sjis[i]);
    // The lead byte is the high half: 0x82 0xA0 becomes 0x82A0. A lead byte with nothing after it
    // goes as a single byte, so the loop never reads past the end.
    if (platform::IsSjisLeadByte(lead) && i + 1 < sjis.size()) {
      codes.push_back(lead * 256 + static_cast<unsigned char>(sjis[i + 1]));
      i += 2;
    } else {
      codes.push_back(lead);
      i += 1;
    }
  }
  return codes;
}

}  // namespace

std::vector<TalkerMessage> TalkerTextMessages(std::u16string_view text) {
  const std::string whole = platform::Utf16ToSjis(text);
  std::vector<int64_t> codes;
  // Two bytes are one two-byte character or two single-byte ones. Nothing is removed from either,
  // so a lone full-width blank is still sent.
  if (whole.size() == 2) {
    codes = CharacterCodes(whole);
  } else {
    std::u16string kept = WithoutFullWidthBlanks(text);
    if (kept.empty()) kept = u"\u3000\u3000";
    codes = CharacterCodes(platform::Utf16ToSjis(kept));
  }
  std::vector<TalkerMessage> messages;
  if (codes.size() == 1) {
    messages.push_back({protocols::talker::kTextMessage, protocols::talker::kWholeText, codes[0]});
    return messages;
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    // At least two codes are left here, so there is one first and one last: three characters go as
    // first, middle, last, and two as first, last.
    const uint64_t position = i == 0                 ? protocols::talker::kFirstCharacter
                              : i + 1 < codes.size() ? protocols::talker::kMiddleCharacter
                                                     : protocols::talker::kLastCharacter;
    messages.push_back({protocols::talker::kTextMessage, position, codes[i]});
  }
  return messages;
}

std::string SpeakerArgument(std::u16string_view text) {
  return platform::Utf16ToUtf8(WithoutFullWidthBlanks(text));
}

}  // namespace rovo::speech
