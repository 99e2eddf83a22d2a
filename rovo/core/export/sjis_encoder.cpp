/*
 * Encodes UTF-16 text through a table with one entry per code unit. Append looks each unit up and
 * calls Code on a first meeting; a substitution is a table entry filled in beforehand, so it needs
 * no test of its own.
 */
#include "rovo/core/export/sjis_encoder.h"

#include "platform/codec.h"

namespace rovo {

uint16_t SjisEncoder::Code(char16_t ch) {
  uint16_t& code = codes_[ch];
  if (code != 0) return code;
  std::string bytes = platform::Utf16ToSjis(std::u16string_view(&ch, 1));
  if (bytes.size() == 2) {
    code = static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                                 static_cast<unsigned char>(bytes[1]));
  } else {
    // A lone surrogate or an unmappable character comes out as one byte.
    code =
        static_cast<uint16_t>(0x100 | static_cast<unsigned char>(bytes.empty() ? '?' : bytes[0]));
  }
  return code;
}

void SjisEncoder::Append(std::u16string_view text, std::string& out) {
  size_t at = out.size();
  // Makes room for two bytes per character, the longest form, and cuts off the unused rest at the
  // end.
  out.resize(at + text.size() * 2);
  char* p = out.data() + at;
  for (char16_t ch : text) {
    uint16_t code = codes_[ch];
    if (code == 0) code = Code(ch);
    // The marker 0x01 tells one byte from two: 'A' is kept as 0x0141, あ as 0x82A0.
    if (code >> 8 == 0x01) {
      *p++ = static_cast<char>(code & 0xFF);
    } else {
      *p++ = static_cast<char>(code >> 8);
      *p++ = static_cast<char>(code & 0xFF);
    }
  }
  out.resize(static_cast<size_t>(p - out.data()));
}

}  // namespace rovo
