#include "rovo/core/transcription/braille_layout.h"

#include <gtest/gtest.h>

#include "rovo/core/transcription/braille_book.h"

namespace rovo::testing {
namespace {

using transcription::BrailleUnit;

BrailleUnit Unit(std::string cells, uint8_t blanks = 1, std::vector<uint32_t> cuts = {}) {
  return {std::move(cells), std::move(cuts), blanks};
}

std::vector<std::string> Lay(unsigned width,
                             const std::vector<std::vector<BrailleUnit>>& paragraphs,
                             std::vector<size_t>* last_unit_lines = nullptr) {
  std::vector<std::string> lines;
  transcription::LineBreaker breaker(width, [&](std::string&& line) { lines.push_back(line); });
  for (const auto& p : paragraphs) breaker.Paragraph(p, last_unit_lines);
  EXPECT_EQ(breaker.lines(), lines.size());
  return lines;
}

using Lines = std::vector<std::string>;

TEST(BrailleLayoutTest, WordsWrapBetweenWordsAndParagraphsStartWithTwoBlanks) {
  std::vector<size_t> unit_lines;
  EXPECT_EQ(Lay(10, {{Unit("AAA"), Unit("BBB"), Unit("CCC", 0)}, {Unit("DD")}}, &unit_lines),
            (Lines{"  AAA BBB", "CCC", "  DD"}));
  EXPECT_EQ(unit_lines, (std::vector<size_t>{2}));  // the last paragraph's one word
  // Two blanks after a sentence; the blanks at a line's end are dropped.
  EXPECT_EQ(Lay(10, {{Unit("AA4", 2), Unit("BB4", 2), Unit("CC")}}), (Lines{"  AA4  BB4", "CC"}));
  // A word that fills the line exactly.
  EXPECT_EQ(Lay(6, {{Unit("ABCD"), Unit("EFGHIJ")}}), (Lines{"  ABCD", "EFGHIJ"}));
}

TEST(BrailleLayoutTest, AWordLongerThanALineIsCutOnlyWhereItAllows) {
  // Two-cell signs: cuts at every even position.
  std::vector<uint32_t> even{2, 4, 6, 8, 10, 12};
  EXPECT_EQ(Lay(10, {{Unit("@*@*@*@*@*@*@*", 0, even)}}), (Lines{"  @*@*@*@*", "@*@*@*"}));
  EXPECT_EQ(Lay(9, {{Unit("@*@*@*@*@*@*@*", 0, even)}}), (Lines{"  @*@*@*", "@*@*@*@*"}));
  // After another word, the long one starts on the same line where a cut fits.
  EXPECT_EQ(Lay(10, {{Unit("AB"), Unit("@*@*@*@*@*@*@*", 0, even)}}),
            (Lines{"  AB @*@*", "@*@*@*@*@*"}));
  // No cut at all: cut at the line's end.
  EXPECT_EQ(Lay(6, {{Unit("ABCDEFGHIJ", 0)}}), (Lines{"  ABCD", "EFGHIJ"}));
}

TEST(BrailleLayoutTest, ABookOfPagesWithEmptyPageLines) {
  const std::string bytes =
      transcription::VkaBookBytes({"  AB", "CD", "  EF"}, {32, 3}, /*page_lines=*/true);
  ASSERT_GE(bytes.size(), kVkaHeaderSize);
  VkaLayout layout;
  ASSERT_TRUE(ParseVkaLayout(bytes, layout));
  EXPECT_EQ(layout.cells_per_line, 32u);
  EXPECT_EQ(layout.lines_per_page, 3u);
  EXPECT_EQ(bytes.substr(504, 4), "0002");  // page count
  EXPECT_EQ(bytes.substr(kVkaHeaderSize), "  \r\n  AB\r\nCD\r\n  \r\n  EF\r\n");
  EXPECT_EQ(transcription::VkaBookBytes({"AB", "CD", "EF", "GH"}, {32, 3}, false).substr(504, 4),
            "0002");
  // An empty text still makes a book with a line.
  EXPECT_EQ(transcription::VkaBookBytes({}, {32, 25}, true).substr(kVkaHeaderSize), "  \r\n  \r\n");
}

}  // namespace
}  // namespace rovo::testing
