// Conversions between Shift-JIS (code page 932), UTF-8 and UTF-16.
// Files, profile files, messages to other programs and the catalog keep
// Shift-JIS bytes; the rest of the program works in UTF-8 or UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Invalid input bytes become U+FFFD (or "?" towards Shift-JIS); nothing throws.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
std::u16string SjisToUtf16(std::string_view sjis);
std::string Utf16ToSjis(std::u16string_view utf16);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// True when byte b starts a two-byte Shift-JIS character.
constexpr bool IsSjisLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Key characters: printable ASCII as itself, half-width katakana
// (U+FF61..U+FF9F) as its one-byte Shift-JIS form 0xA1..0xDF. Other bytes
// pass through unchanged.
std::u16string KeyBytesToUtf16(std::string_view keys);
// 0 when the character has no key byte.
char KeyByteOf(char16_t ch);

// Length of s cut to at most max_bytes without splitting a two-byte character.
size_t SjisPrefixLength(std::string_view s, size_t max_bytes);

}  // namespace platform
