/*
 * Checks single-byte key codes: half-width ｱ is 0xB1 both ways, k stays itself, and full-width あ
 * gives 0.
 */
#include "platform/codec.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KeyCharacters, HalfWidthKatakanaMapToSingleBytesAndBack) {
  EXPECT_EQ(KeyByteOf(u'ｱ'), '\xB1');
  EXPECT_EQ(KeyByteOf(u'ﾟ'), '\xDF');
  EXPECT_EQ(KeyByteOf(u'k'), 'k');
  EXPECT_EQ(KeyByteOf(u'あ'), 0);
  EXPECT_EQ(KeyBytesToUtf16("K\xB1"), u"Kｱ");
}

}  // namespace
}  // namespace platform
