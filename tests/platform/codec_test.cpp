#include "platform/codec.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Codec, ShiftJisRoundTripsKanaAndAscii) {
  const std::string utf8 = "ろーぼ V1.04 点字「あいう」ＡＢＣ";
  std::string sjis = Utf8ToSjis(utf8);
  EXPECT_EQ(sjis.substr(0, 2), "\x82\xEB");  // ろ
  EXPECT_EQ(SjisToUtf8(sjis), utf8);
  EXPECT_EQ(SjisToUtf16(sjis), Utf8ToUtf16(utf8));
  EXPECT_EQ(Utf16ToSjis(Utf8ToUtf16(utf8)), sjis);
}

TEST(Codec, UserDefinedAreaMapsToPrivateUse) {
  // Cell glyphs: lead byte 0xF0, trail byte c + 0x20 (0x80 for "_").
  EXPECT_EQ(SjisToUtf16("\xF0\x40"), u"\uE000");
  EXPECT_EQ(SjisToUtf16("\xF0\x80"), u"\uE03F");
  EXPECT_EQ(Utf16ToSjis(u"\uE021"), "\xF0\x61");  // cell "A"
}

TEST(Codec, BadInputIsReplacedNotDropped) {
  EXPECT_EQ(SjisToUtf8("a\x82"), "a\xEF\xBF\xBD");  // a lead byte with no trail
  EXPECT_EQ(Utf8ToSjis("x\xC3\xA9y"), "x?y");       // é has no Shift-JIS form
  EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(u"\xD800"), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(Codec, Utf16HandlesCharactersBeyondTheBasicPlane) {
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");
}

TEST(Codec, PrefixNeverSplitsATwoByteCharacter) {
  struct Case {
    std::string text;
    size_t max;
    size_t expected;
  } cases[] = {
      {"abc", 2, 2},       {"a\x82\xA0", 2, 1},  // the kana would be cut in half
      {"a\x82\xA0", 3, 3}, {"\x82\xA0\x82\xA0", 3, 2},
      {"", 5, 0},          {"\x82", 5, 1},  // a dangling lead byte at the end is kept
  };
  for (const Case& c : cases) EXPECT_EQ(SjisPrefixLength(c.text, c.max), c.expected) << c.max;
}

}  // namespace
}  // namespace platform
