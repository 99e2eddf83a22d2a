#include "companions/rovotalker/core/talker_inbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/codec.h"

namespace talker {
namespace {

struct Message {
  uint64_t wparam;
  int64_t lparam;
};

// The texts that come out of a run of messages, in UTF-8.
std::vector<std::string> Texts(const std::vector<Message>& messages) {
  TalkerInbox inbox;
  std::vector<std::string> texts;
  for (const Message& m : messages) {
    if (auto text = inbox.Take(m.wparam, m.lparam)) texts.push_back(platform::SjisToUtf8(*text));
  }
  return texts;
}

TEST(TalkerInbox, PutsTheCharactersOfEachTextTogether) {
  struct Case {
    std::vector<Message> messages;
    std::vector<std::string> texts;
  } cases[] = {
      {{{0, 0x82A0}}, {"あ"}},
      {{{1, 0x82A0}, {2, 0x82A2}, {3, 0x82A4}}, {"あいう"}},
      {{{1, 0x8140}, {3, 0x8140}}, {"　　"}},
      {{{1, '1'}, {3, 0x82A0}}, {"1あ"}},
      // A text never finished is dropped by the next one.
      {{{1, 0x82A0}, {2, 0x82A2}, {1, 0x82A4}, {3, 0x82A6}}, {"うえ"}},
      // Middle or last characters without a first belong to no text.
      {{{2, 0x82A0}, {3, 0x82A2}, {0, 0x82A4}}, {"う"}},
      {{{1, 0x82A0}, {3, 0x82A2}, {3, 0x82A4}}, {"あい"}},
      // Unknown positions are ignored.
      {{{1, 0x82A0}, {7, 0x82A2}, {3, 0x82A4}}, {"あう"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(c.messages), c.texts);
}

TEST(SpeakableText, CellGlyphsAndBlankSignsAreReadAsWords) {
  struct Case {
    std::u16string text;
    std::string spoken;
  } cases[] = {
      {u"あい", "あい"},
      {u"\uE021", "１の点、"},              // cell "A"
      {u"\uE006あ", "１２３４６の点、あ"},  // cell "&"
      {u"\uE000", "マスあけ、"},
      {u"□", "マスあけ、"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpeakableText(platform::Utf16ToSjis(c.text)), c.spoken);
  }
}

TEST(WordsPerMinute, GrowsWithTheSpeedAroundTheEnginesUsualRate) {
  EXPECT_EQ(WordsPerMinute(5), 175);
  for (int speed = 1; speed < 9; ++speed)
    EXPECT_LT(WordsPerMinute(speed), WordsPerMinute(speed + 1));
  EXPECT_GE(WordsPerMinute(1), 80);   // the engine's slowest
  EXPECT_LE(WordsPerMinute(9), 450);  // and fastest
  EXPECT_EQ(WordsPerMinute(0), WordsPerMinute(1));
  EXPECT_EQ(WordsPerMinute(12), WordsPerMinute(9));
}

}  // namespace
}  // namespace talker
