#include "rovo/core/companions/speech/speak_text.h"

#include <gtest/gtest.h>

#include "platform/codec.h"

namespace rovo::speech {
namespace {

constexpr int64_t kA = 0x82A0;      // あ
constexpr int64_t kI = 0x82A2;      // い
constexpr int64_t kU = 0x82A4;      // う
constexpr int64_t kBlank = 0x8140;  // full-width blank

TalkerMessage Text(uint64_t position, int64_t code) {
  return {0x414, position, code};
}

TEST(TalkerTextMessages, CharactersGoOneMessageEachMarkedByPosition) {
  struct Case {
    const char16_t* text;
    std::vector<TalkerMessage> expected;
  } cases[] = {
      {u"あ", {Text(0, kA)}},
      {u"あい", {Text(1, kA), Text(3, kI)}},
      {u"あいう", {Text(1, kA), Text(2, kI), Text(3, kU)}},
      {u"あ　い", {Text(1, kA), Text(3, kI)}},
      // Blanks only, or nothing: two blanks, so the talker still answers.
      {u"　　　", {Text(1, kBlank), Text(3, kBlank)}},
      {u"", {Text(1, kBlank), Text(3, kBlank)}},
      // One blank is one two-byte character and goes as it is.
      {u"　", {Text(0, kBlank)}},
      // One character left after the blanks: a whole text, not a first
      // character whose last never comes.
      {u"あ　", {Text(0, kA)}},
      // A one-byte character keeps its own byte.
      {u"1あ", {Text(1, '1'), Text(3, kA)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TalkerTextMessages(c.text), c.expected)
        << platform::Utf16ToUtf8(std::u16string(c.text));
  }
}

TEST(TalkerTextMessages, ALongLineOfSymbolsIsOneBurstInOrder) {
  const std::u16string line(99, u'＃');
  const std::vector<TalkerMessage> messages = TalkerTextMessages(line);
  ASSERT_EQ(messages.size(), 99u);
  EXPECT_EQ(messages.front().wparam, 1u);
  EXPECT_EQ(messages[50].wparam, 2u);
  EXPECT_EQ(messages.back().wparam, 3u);
  EXPECT_EQ(messages.back().lparam, 0x8194);
}

TEST(SpeakerArgument, IsTheTextWithoutFullWidthBlanks) {
  EXPECT_EQ(SpeakerArgument(u"あ　い"), "あい");
  EXPECT_EQ(SpeakerArgument(u"　　"), "");
  EXPECT_EQ(SpeakerArgument(u"a b; rm -rf"), "a b; rm -rf");  // one argument, as it is
}

}  // namespace
}  // namespace rovo::speech
