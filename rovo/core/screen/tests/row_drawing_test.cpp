// How rows are drawn: line numbers, end marks, page-line colours, blank
// signs, the text display and both braille orientations.
#include "rovo/core/screen/row_drawing.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/tests/screen_fixture.h"

namespace rovo::screen {
namespace {

using testing::JoinedText;
using testing::ScreenFixture;
using testing::Shape;
using testing::Utf8;

// Settings for a four-cell braille row with 16-pixel glyphs and a gap of 1, which makes the cell
// pitch 17. Four columns leave room for padding behind the short lines used below, so blanks and
// end mark are covered too.
DrawSettings Braille(bool concave, bool numbers = false, bool blank_sign = false) {
  DrawSettings d;
  d.m = {16, 16, 0};
  d.s = 1;
  d.columns = 4;
  d.line_numbers = numbers;
  d.blank_sign = blank_sign;
  d.text_display = false;
  d.concave = concave;
  return d;
}

TEST(RowDrawing, LineNumbers) {
  EXPECT_EQ(LineNumberOfRow(20, 4, 25), 25);
  EXPECT_EQ(LineNumberOfRow(20, 5, 25), 1);
  EXPECT_EQ(LineNumberText(7, false), u"07：");
  // In the concave form the colon comes before the digits, because the number stands to the right
  // of the mirrored cells.
  EXPECT_EQ(LineNumberText(25, true), u"：25");
}

TEST(RowDrawing, ConvexBrailleRow) {
  DisplayList list;
  AppendBrailleRow(Braille(false, true), 32, "AB", false, 3, list);
  // Neighbouring cells with the same font and colour are joined into one op, so four columns give
  // just two ops between number and mark.
  ASSERT_EQ(list.ops.size(), 4u);
  // Line number, the two cells in the convex font, the padding blanks in
  // the blank colour, the end mark in the row colour.
  EXPECT_EQ(list.ops[0].text, u"03：");
  EXPECT_EQ(list.ops[0].colour, kLineNumber);
  EXPECT_EQ(list.ops[1].text, u"ＡＢ");
  EXPECT_EQ(list.ops[1].font, FontKind::kBrailleConvex);
  EXPECT_EQ(list.ops[1].x, 32);
  EXPECT_EQ(list.ops[1].pitch, 17);
  EXPECT_EQ(list.ops[1].colour, kRowCells);
  EXPECT_EQ(list.ops[2].text, u"　　");
  EXPECT_EQ(list.ops[2].colour, kRowBlank);
  // Behind the 32-pixel number and two cells, the padding starts at 32 + 34 = 66. The mark follows
  // the fourth column at 32 + 68 = 100.
  EXPECT_EQ(list.ops[2].x, 32 + 2 * 17);
  EXPECT_EQ(list.ops[3].text, u"◇");
  EXPECT_EQ(list.ops[3].x, 32 + 4 * 17);
  EXPECT_EQ(list.ops[3].font, FontKind::kText);
  for (const DrawOp& op : list.ops) {
    EXPECT_EQ(op.y, 32);
    EXPECT_EQ(op.background, kBackground);
  }
}

TEST(RowDrawing, ConcaveRowIsMirrored) {
  DisplayList list;
  AppendBrailleRow(Braille(true, true), 0, "AB", true, 1, list);
  // Margin cover, end mark leftmost, cells from the last column, number last.
  ASSERT_EQ(list.ops.size(), 5u);
  EXPECT_EQ(list.ops[0].text, u"　　");
  EXPECT_EQ(list.ops[0].colour, kRowBlank);
  EXPECT_EQ(list.ops[1].text, u"◆");
  // The cover takes the first 32 pixels and the mark the next 16, so the mirrored columns start at
  // 48.
  EXPECT_EQ(list.ops[1].x, 32);
  EXPECT_EQ(list.ops[1].colour, kPageLineCells);
  EXPECT_EQ(list.ops[2].text, u"　　");
  EXPECT_EQ(list.ops[2].x, 48);
  EXPECT_EQ(list.ops[2].colour, kPageLineBlank);
  EXPECT_EQ(list.ops[3].text, u"ＢＡ");
  // Columns count from the right: with four of them, column 0 (Ａ) is at 48 + 3 * 17 = 99 and
  // column 1 (Ｂ) at 82. The run therefore starts at 82 and the padding takes the two places to its
  // left.
  EXPECT_EQ(list.ops[3].x, 48 + 2 * 17);
  EXPECT_EQ(list.ops[3].font, FontKind::kBrailleConcave);
  EXPECT_EQ(list.ops[4].text, u"：01");
  // The number stands past all four columns, at 48 + 68 = 116.
  EXPECT_EQ(list.ops[4].x, 48 + 4 * 17);
}

TEST(RowDrawing, BlankSignsHaveTheirOwnColour) {
  DisplayList list;
  AppendBrailleRow(Braille(false, false, true), 0, "A B", false, 1, list);
  ASSERT_GE(list.ops.size(), 4u);
  EXPECT_EQ(list.ops[0].text, u"Ａ");
  EXPECT_EQ(list.ops[1].text, u"□");
  EXPECT_EQ(list.ops[1].colour, kRowBlank);
  EXPECT_EQ(list.ops[1].font, FontKind::kText);
  EXPECT_EQ(list.ops[2].text, u"Ｂ");
  EXPECT_EQ(list.ops[2].colour, kRowCells);
  // Padding past the end of the line gets the sign as well: "A B" has three cells and the row
  // four.
  EXPECT_EQ(list.ops[3].text, u"□");
}

TEST(RowDrawing, TextRowDrawsGlyphsInTheConvexFont) {
  DrawSettings d = Braille(true);  // the concave setting does not touch the text display
  d.text_display = true;
  DisplayList list;
  // "あ", a blank, the glyph of cell "#" (the number sign), then padding.
  AppendTextRow(d, 0, u"あ　\uE003", false, 1, list);
  ASSERT_EQ(list.ops.size(), 5u);
  EXPECT_EQ(list.ops[0].text, u"あ");
  EXPECT_EQ(list.ops[1].text, u"　");
  EXPECT_EQ(list.ops[1].colour, kRowBlank);
  EXPECT_EQ(list.ops[2].text, u"＃");
  EXPECT_EQ(list.ops[2].font, FontKind::kBrailleConvex);
  EXPECT_EQ(list.ops[2].colour, kRowCells);
  // Three characters in four columns leave one padding blank, which puts the mark at 4 * 17 = 68.
  EXPECT_EQ(list.ops[3].text, u"　");
  EXPECT_EQ(list.ops[4].text, u"◇");
  EXPECT_EQ(list.ops[4].x, 4 * 17);
}

TEST(RowDrawing, CellCharsAndDots) {
  // The space needs a case of its own. Other cells move up by 0xFEE0 into the full-width forms,
  // "!" from 0x21 to U+FF01, but the full-width blank is U+3000 and lies outside that range.
  EXPECT_EQ(CellChar(' '), u'　');
  EXPECT_EQ(CellChar('!'), u'！');
  EXPECT_EQ(CellChar('_'), u'＿');
  EXPECT_EQ(DotsOfCellChar(u'　'), 0);
  // Dot n is bit n - 1, so dot 1 alone is 1 and dots 1 and 2 together are 3.
  EXPECT_EQ(DotsOfCellChar(u'Ａ'), 0b000001);
  EXPECT_EQ(DotsOfCellChar(u'Ｂ'), 0b000011);
  EXPECT_EQ(DotsOfCellChar(u'＃'), 0b111100);  // dots 3 4 5 6
  EXPECT_EQ(DotsOfCellChar(u'＝'), 0b111111);
  EXPECT_EQ(DotsOfCellChar(u'ａ'), 0b000001);  // lower case as upper case
}

// Adds nothing to the fixture; the name groups the tests that draw through a whole EditorScreen
// instead of calling the row functions directly.
class ScreenRows : public ScreenFixture {};

TEST_F(ScreenRows, FiveLinesOn22RowsDrawRows0To4AndClearTheRest) {
  Set({8, 25, false}, Numbered(5));
  EXPECT_EQ(options.ScreenRows(), 22);
  screen.RedrawScreen();
  EXPECT_EQ(surface.TextRows(16), (std::vector<int>{0, 1, 2, 3, 4, 22}));  // 22: info band
  bool cleared = false;
  for (const DrawOp& op : surface.Ops()) {
    // Five rows end at y 80 and the rows stop at 352, so a single fill of 272 pixels has to cover
    // everything between.
    if (op.kind == OpKind::kFill && op.y == 5 * 16 && op.height == 352 - 80 &&
        op.colour == kBackground) {
      cleared = true;
    }
  }
  EXPECT_TRUE(cleared);
}

TEST_F(ScreenRows, RowsPastTheEndCreateNoPageLine) {
  // 30 lines, top line 20: rows 10.. show nothing, and line 50 (a page
  // start) is not made up.
  Set({8, 25, true}, Numbered(30), 20);
  screen.RedrawScreen();
  for (int row : surface.TextRows(16)) EXPECT_TRUE(row < 10 || row == 22) << row;
  // Drawing must leave the document as it was, even when rows run past its end.
  EXPECT_EQ(document.LineCount(), 30u);
}

TEST_F(ScreenRows, LineNumbersAcrossAPageBoundaryWithPageLineColours) {
  options.SetLineNumbers(1);
  Set({8, 25, true}, Numbered(40), 20);
  screen.RedrawScreen();
  const auto row4 = surface.TextOpsAt(4 * 16);
  const auto row5 = surface.TextOpsAt(5 * 16);
  ASSERT_FALSE(row4.empty());
  ASSERT_FALSE(row5.empty());
  EXPECT_EQ(row4[0].text, u"25：");
  EXPECT_EQ(row5[0].text, u"01：");
  // Op 0 is the line number, so op 1 is the first run of cells.
  EXPECT_EQ(row4[1].colour, kRowCells);
  EXPECT_EQ(row5[1].colour, kPageLineCells);
  EXPECT_EQ(row5.back().text, u"◆");
  EXPECT_EQ(row4.back().text, u"◇");
}

TEST_F(ScreenRows, WithoutPageLineProcessingNoPageLineColours) {
  options.SetLineNumbers(1);
  Set({8, 25, false}, Numbered(40), 20);
  screen.RedrawScreen();
  const auto row5 = surface.TextOpsAt(5 * 16);
  // Numbering still restarts every 25 lines; the page-line option affects only the colours and the
  // end mark.
  EXPECT_EQ(row5[0].text, u"01：");
  EXPECT_EQ(row5[1].colour, kRowCells);
  EXPECT_EQ(row5.back().text, u"◇");
}

TEST_F(ScreenRows, TextDisplayDrawsTheTranslation) {
  options.SetDisplayFormat(1);
  options.SetBlankCellDisplay(1);
  Set({8, 25, false}, {"AB C", "K"});
  screen.DrawRow(0);
  std::u16string expected;
  // The translator is shared with the screen, so what DrawRow left in it must not leak into the
  // expected text.
  translator.ResetState();
  translator.Translate("AB C", expected, TranslationForm::kScreen);
  for (char16_t& c : expected) {
    if (c == u'　') c = u'□';
  }
  // Padding comes after the replacement above and so has to use the sign directly. The mark then
  // lands behind the eighth cell.
  expected.resize(8, u'□');
  expected += u'◇';
  EXPECT_EQ(Utf8(JoinedText(surface.TextOpsAt(0))), Utf8(expected));
}

}  // namespace
}  // namespace rovo::screen
