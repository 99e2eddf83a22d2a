/*
 * Puts text through decoding and transcription with the installed MeCab dictionary, so the
 * fixture's tests fail at once where that dictionary cannot be opened. The fixture opens it before
 * each test and collects the braille lines in one vector that every run empties first, so checks
 * on the lines must come before the next run. Cells are spelled out for simple sentences;
 * elsewhere the tests check counts, places and widths.
 */
#include "rovo/core/transcription/text_transcription.h"

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "platform/mecab_morphemes.h"

namespace rovo::testing {
namespace {

using transcription::TextEncoding;

TEST(TextDecodingTest, Utf8ShiftJisAndNeither) {
  std::string utf8 = "\xEF\xBB\xBF猫です。";
  EXPECT_EQ(transcription::DecodeText(utf8), TextEncoding::kUtf8);
  EXPECT_EQ(utf8, "猫です。");  // the byte-order mark dropped

  std::string sjis = platform::Utf8ToSjis("猫です。");
  EXPECT_EQ(transcription::DecodeText(sjis), TextEncoding::kShiftJis);
  EXPECT_EQ(sjis, "猫です。");

  // The count of 5 is needed: built from the literal alone, the string would stop at the zero byte
  // and hold just ab.
  std::string nul("ab\0cd", 5);
  EXPECT_EQ(transcription::DecodeText(nul), TextEncoding::kUtf8);
  EXPECT_EQ(nul, "ab cd");

  // Bytes no Shift-JIS reader accepts either (a lead byte with no trail).
  std::string neither = "\xFF\xFE\x81";
  EXPECT_EQ(transcription::DecodeText(neither), TextEncoding::kUnknown);

  // Overlong and surrogate forms are not UTF-8.
  EXPECT_FALSE(transcription::IsValidUtf8("\xC0\xAF"));
  // ED A0 80 would decode to U+D800, the first surrogate.
  EXPECT_FALSE(transcription::IsValidUtf8("\xED\xA0\x80"));
  EXPECT_TRUE(transcription::IsValidUtf8("ａ😀"));
}

class TextTranscriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mecab.Open(platform::kIpadicFolder, error)) << error;
  }
  transcription::Transcription Run(const std::string& text, unsigned width,
                                   const transcription::Progress& progress = {}) {
    lines.clear();
    return transcription::TranscribeText(
        text, mecab, width, [&](std::string&& line) { lines.push_back(line); }, progress);
  }
  platform::MecabMorphemes mecab;
  std::vector<std::string> lines;
};

TEST_F(TextTranscriptionTest, EveryLineOfTextIsAParagraphAndEmptyOnesGiveNothing) {
  transcription::Transcription t = Run("猫です。\r\n\r\n   \n犬です。", 32);
  // ねこです。 / いぬです。 with their paragraph blanks
  EXPECT_EQ(lines, (std::vector<std::string>{"  P[\"Q?4", "  BM\"Q?4"}));
  // Of the four text lines, the empty one and the one of three blanks give no paragraph.
  EXPECT_EQ(t.lines, 2u);
  EXPECT_TRUE(Run("", 32).doubts.empty());
  EXPECT_TRUE(lines.empty());
  // Text with no Japanese at all is foreign words.
  Run("Hello world", 32);
  EXPECT_EQ(lines, (std::vector<std::string>{"  ;,HELLO ;WORLD"}));
}

TEST_F(TextTranscriptionTest, DoubtsCarryTheirTextLineAndTheBodyLineTheyLandOn) {
  transcription::Transcription t = Run("猫です。\nこれはヨコハマロボピョンです。", 12);
  ASSERT_FALSE(t.doubts.empty());
  const transcription::Doubt& d = t.doubts[0];
  EXPECT_EQ(d.kind, transcription::Doubt::Kind::kUnknownWord);
  EXPECT_EQ(d.text_line, 2u);
  ASSERT_LT(d.braille_line, lines.size());
  EXPECT_GE(d.braille_line, 1u);
  const std::string report = transcription::DoubtReport(t.doubts, 25, true);
  EXPECT_NE(report.find("行 2: 辞書にない語: "), std::string::npos) << report;
  // Body line 1 with page lines kept is the third line of page 1.
  EXPECT_EQ(transcription::PlaceOfBodyLine(1, 25, true).line, 3u);
  EXPECT_EQ(transcription::PlaceOfBodyLine(24, 25, true).page, 2u);
  EXPECT_EQ(transcription::PlaceOfBodyLine(24, 25, false).line, 25u);
}

TEST_F(TextTranscriptionTest, ProgressCanCancelBetweenParagraphs) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "猫です。\n";
  size_t calls = 0;
  transcription::Transcription t = Run(text, 32, [&](size_t done, size_t total) {
    EXPECT_LE(done, total);
    return ++calls < 4;
  });
  EXPECT_TRUE(t.cancelled);
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(TextTranscriptionTest, AOneMegabyteLineIsReadInPieces) {
  // One repeat is 21 bytes, so a piece ends after 195 of them, at 4095 bytes, the last comma
  // within kLongestPiece.
  std::string text;
  while (text.size() < (1u << 20)) text += "猫と犬が走る、";  // no sentence end at all
  Run(text, 32);
  ASSERT_GT(lines.size(), 1000u);
  for (const std::string& line : lines) ASSERT_LE(line.size(), 32u);
  EXPECT_EQ(lines[0].substr(0, 2), "  ");
  EXPECT_NE(lines[1].substr(0, 1), " ");  // one paragraph
}

}  // namespace
}  // namespace rovo::testing
