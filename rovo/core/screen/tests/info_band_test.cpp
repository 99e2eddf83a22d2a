// The info band (echo, string entry, messages), the pending-keys echo and
// the function-key bands.
#include "rovo/core/screen/info_band.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/function_keys.h"
#include "rovo/core/screen/tests/screen_fixture.h"

namespace rovo::screen {
namespace {

using testing::JoinedText;
using testing::ScreenFixture;
using testing::Utf8;

// The 22 rows of 16 pixels fill y 0 to 351, so the info band starts at 352 and its text lies
// kInfoTextOffset below that. The number depends on the 400-pixel client height that Set gives the
// screen and has to follow any change there.
constexpr int kBandText = 352 + kInfoTextOffset;

class InfoBand : public ScreenFixture {
 protected:
  // The entry mode is set through a free function, not on the screen object, so it outlives the
  // fixture. Without the reset, a later test in the same process would get an entry prompt where
  // it expects the echo.
  ~InfoBand() override { SetInfoBandEntryMode(0); }
};

TEST_F(InfoBand, MessageSevenCarriesTheCount) {
  Set({}, {"A"});
  screen.ShowInfoMessage(7, 12);
  const auto ops = surface.TextOpsAt(kBandText);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(Utf8(ops[0].text), "    12個の文字列を置換しました");
  EXPECT_EQ(ops[0].x, 0);
  EXPECT_EQ(ops[0].colour, kInfoText);
  EXPECT_EQ(ops[0].background, kBackground);
  // The list is clipped to the band's rectangle, so a long message cannot spill over the rows
  // above or the key bands below.
  ASSERT_TRUE(surface.lists.back().clip);
  EXPECT_EQ(*surface.lists.back().clip, screen.geometry().info_band);
}

TEST(InfoMessages, AllCodes) {
  EXPECT_EQ(InfoMessageText(0, 0), u"    チェック中");
  EXPECT_EQ(InfoMessageText(1, 0), u"    チェック終了");
  EXPECT_EQ(InfoMessageText(2, 0), u"    検索中");
  EXPECT_EQ(InfoMessageText(3, 0), u"    空行が見つかりません");
  EXPECT_EQ(InfoMessageText(4, 0), u"    文字列が見つかりません");
  EXPECT_EQ(InfoMessageText(5, 0), u"    タイトルが見つかりません");
  EXPECT_EQ(InfoMessageText(6, 0), u"    文頭が見つかりません");
  EXPECT_EQ(InfoMessageText(7, 0), u"    0個の文字列を置換しました");
  // Codes run from 0 to 7; the first one past them yields an empty string, without even the four
  // leading blanks.
  EXPECT_EQ(InfoMessageText(8, 0), u"");
}

TEST_F(InfoBand, TextDisplayEchoesTheCaretRowInBraille) {
  options.SetDisplayFormat(1);
  options.SetLineNumbers(1);
  Set({8, 25, true}, {"PG", "A B"});
  document.SetCaret(0, 0);  // the page line: its echo ends in "◆"
  screen.RedrawInfoBand();
  auto ops = surface.TextOpsAt(kBandText);
  // Indent, one run of two cells, end mark. The four half-width blanks fill the 32 pixels that a
  // line number takes on a row, so the echo lines up with the text above it.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].text, u"    ");
  EXPECT_EQ(ops[1].text, u"ＰＧ");
  EXPECT_EQ(ops[1].x, 32);
  EXPECT_EQ(ops[1].font, FontKind::kBrailleConvex);
  EXPECT_EQ(ops[1].colour, kEchoCells);
  EXPECT_EQ(ops[2].text, u"◆");
  // The mark follows the last cell directly, at 32 + 2 * 17 = 66; this echo is not padded to the 8
  // cells of the line.
  EXPECT_EQ(ops[2].x, 32 + 2 * 17);

  surface.Clear();
  document.SetCaret(0, 1);
  screen.RedrawInfoBand();
  ops = surface.TextOpsAt(kBandText);
  // A blank differs from its neighbours in colour and font, so "A B" breaks into three runs
  // between the indent and the mark.
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[1].text, u"Ａ");
  EXPECT_EQ(ops[2].text, u"　");
  EXPECT_EQ(ops[2].colour, kEchoBlank);
  EXPECT_EQ(ops[2].font, FontKind::kText);
  EXPECT_EQ(ops[3].text, u"Ｂ");
  EXPECT_EQ(ops[4].text, u"◇");
  EXPECT_EQ(ops[4].colour, kEchoCells);
}

TEST_F(InfoBand, ConcaveEchoIsMirrored) {
  options.SetDisplayFormat(1);
  options.SetConcaveDisplay(1);
  Set({8, 25, false}, {"PG", "AB"});
  document.SetCaret(0, 1);  // line 1: "◇" (line 0, a page start, ends in "◆")
  screen.RedrawInfoBand();
  const auto ops = surface.TextOpsAt(kBandText);
  // Line numbers are off, so there is no indent op. The 16-pixel end mark takes x 0 and the cells
  // start at 16, last cell first.
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].text, u"◇");
  EXPECT_EQ(ops[0].x, 0);
  EXPECT_EQ(ops[1].text, u"ＢＡ");
  EXPECT_EQ(ops[1].x, 16);
  EXPECT_EQ(ops[1].font, FontKind::kBrailleConcave);
}

TEST_F(InfoBand, BrailleDisplayEchoesTheTranslation) {
  Set({4, 25, false}, {"AB"});
  screen.RedrawInfoBand();
  std::u16string expected;
  // The screen draws with this same translator, and one line can leave state behind for the next.
  // The reset makes the expected text start fresh.
  translator.ResetState();
  translator.Translate("AB", expected, TranslationForm::kScreen);
  // The translation is padded to the 4 cells of the line before the mark is added, unlike the echo
  // of the text display.
  expected.resize(4, u'　');
  expected += u'◇';
  const auto ops = surface.TextOpsAt(kBandText);
  EXPECT_EQ(Utf8(JoinedText(ops)), Utf8(expected));
  EXPECT_EQ(ops.front().colour, kEchoCells);
  EXPECT_EQ(ops[1].colour, kEchoBlank);
}

TEST_F(InfoBand, NoLineNoEcho) {
  Set({8, 25, false}, {"AB"});
  // Row 3 lies below the single line of the document, so the caret has no line to echo.
  document.SetCaret(0, 3);
  screen.RedrawInfoBand();
  EXPECT_TRUE(surface.TextOpsAt(kBandText).empty());
  // The band is still painted and framed.
  const auto ops = surface.Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, OpKind::kFill);
  EXPECT_EQ(ops.back().kind, OpKind::kFrame);
  EXPECT_EQ(ops.back().colour, kEchoCells);
}

TEST_F(InfoBand, StringEntryLabelsAndEntryString) {
  Set({8, 25, false}, {"AB"});
  document.SetCurrentCopyString("K L");
  const std::u16string labels[] = {u"複写文字列：", u"検索文字列：", u"検索文字列：",
                                   u"置換文字列："};
  for (int mode = 1; mode <= 4; ++mode) {
    SetInfoBandEntryMode(mode);
    surface.Clear();
    screen.RedrawInfoBand();
    const auto ops = surface.TextOpsAt(kBandText);
    // Label, Ｋ, blank, Ｌ and end mark; as no padding op follows, the mark closes the string right
    // after its last cell.
    ASSERT_EQ(ops.size(), 5u) << mode;
    EXPECT_EQ(ops[0].text, labels[mode - 1]);
    EXPECT_EQ(ops[0].colour, kInfoText);
    EXPECT_EQ(ops[1].text, u"Ｋ");
    // The label is six full-width characters of 16 pixels, which puts the first entry cell at 96.
    EXPECT_EQ(ops[1].x, 6 * 16);
    EXPECT_EQ(ops[1].colour, kEntryCells);
    EXPECT_EQ(ops[1].font, FontKind::kBrailleConvex);
    EXPECT_EQ(ops[2].colour, kEntryBlank);
    EXPECT_EQ(ops[4].text, u"◇");
  }
  // Mode 5 and 6 draw the echo.
  SetInfoBandEntryMode(5);
  surface.Clear();
  screen.RedrawInfoBand();
  EXPECT_NE(surface.TextOpsAt(kBandText)[0].text, u"検索文字列：");
}

TEST_F(InfoBand, EntryCaretInTheBand) {
  Set({8, 25, false}, {"AB"});
  document.SetCurrentCopyString("KLM");
  document.SetCopyStringCursor(2);
  SetInfoBandEntryMode(2);
  screen.PlaceCaret();
  ASSERT_TRUE(screen.caret_box());
  // Cursor 2 sits two cell pitches past the label, at 96 + 34 = 130. The box is one glyph wide,
  // 16, and leaves out the pixel between cells.
  EXPECT_EQ(*screen.caret_box(), (PixelRect{96 + 2 * 17, kBandText, 16, 16}));
}

TEST_F(InfoBand, PendingKeysAtTheCaret) {
  Set({8, 25, true}, {"PG", "ABC"});
  document.SetCaret(2, 1);
  screen.EchoPendingKeys(u"k");
  auto ops = surface.Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].text, u"k ");  // one byte: a blank covers the rest of the cell
  // Column 2 of row 1: 2 * 17 = 34 across and 1 * 16 = 16 down.
  EXPECT_EQ(ops[0].x, 34);
  EXPECT_EQ(ops[0].y, 16);
  EXPECT_EQ(ops[0].colour, kPendingKeys);
  surface.Clear();
  // Erasing overdraws the given keys in the background colour instead of filling a rectangle.
  screen.EraseEcho(u"ky");
  ops = surface.Ops();
  EXPECT_EQ(ops[0].text, u"ky");
  EXPECT_EQ(ops[0].colour, kBackground);
  surface.Clear();
  // A full-width blank is not painted out like key letters: it is drawn as a blank cell, in the
  // blank colour of its row.
  screen.EraseEcho(u"　");
  EXPECT_EQ(surface.Ops()[0].text, u"　");
  EXPECT_EQ(surface.Ops()[0].colour, kRowBlank);
  // On a page-line row with the blank sign shown.
  options.SetBlankCellDisplay(1);
  document.SetCaret(1, 0);
  surface.Clear();
  screen.EchoPendingKeys(u"　");
  EXPECT_EQ(surface.Ops()[0].text, u"□");
  EXPECT_EQ(surface.Ops()[0].colour, kPageLineBlank);
  // In string entry: at the entry cursor in the band.
  SetInfoBandEntryMode(1);
  // Cursor 1 gives x 96 + 17 = 113. The colours now come from the band's echo, although the
  // document caret still stands on a page line.
  document.SetCopyStringCursor(1);
  surface.Clear();
  screen.EchoPendingKeys(u"sh");
  EXPECT_EQ(surface.Ops()[0].x, 96 + 17);
  EXPECT_EQ(surface.Ops()[0].y, kBandText);
  EXPECT_EQ(surface.Ops()[0].colour, kEchoCells);
  surface.Clear();
  screen.EchoPendingKeys(u"　");
  EXPECT_EQ(surface.Ops()[0].colour, kEchoBlank);
}

TEST_F(InfoBand, FunctionKeyBandsWithoutKeyTables) {
  Set({}, {"A"});
  EXPECT_EQ(Utf8(FunctionKeyBandText(NoFunctionKeyLabels, HeldModifiers::kNone, 1)),
            "F1:　　　　　 F2:　　　　　 F3:　　　　　 F4:　　　　　 F5:　　　　　");
  EXPECT_EQ(Utf8(FunctionKeyBandText(NoFunctionKeyLabels, HeldModifiers::kCtrl, 2)),
            "F6:　　　　　 F7:　　　　　 F8:　　　　　 F9:　　　　　 F10:　　　　　");
  screen.DrawFunctionKeyBands(HeldModifiers::kNone);
  const auto ops = surface.Ops();
  // The bands start at 368 and 384, with the text one pixel below the top of each. The fill has to
  // come first, or it would cover the text.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, OpKind::kFill);
  EXPECT_EQ(ops[0].colour, kKeyBandBackground);
  EXPECT_EQ(ops[0].y, 368);
  EXPECT_EQ(ops[1].y, 368 + 1);
  EXPECT_EQ(ops[1].background, kKeyBandBackground);
  EXPECT_EQ(ops[1].colour, kKeyBandText);
  EXPECT_EQ(ops[3].y, 384 + 1);
}

TEST(FunctionKeys, BandsFollowTheModifiersHeld) {
  // Labels are padded to five full-width characters, so "F2:" keeps its place whatever F1 shows.
  // The modifiers held are passed on with the key number, which lets one key carry several labels.
  FunctionKeyLabels labels = [](HeldModifiers held, int key) -> std::u16string {
    if (held == HeldModifiers::kCtrl && key == 1) return u"書出　　　";
    if (held == HeldModifiers::kNone && key == 1) return u"保管　　　";
    return kUnboundLabel;
  };
  EXPECT_TRUE(
      FunctionKeyBandText(labels, HeldModifiers::kCtrl, 1).starts_with(u"F1:書出　　　 F2:"));
  EXPECT_TRUE(
      FunctionKeyBandText(labels, HeldModifiers::kNone, 1).starts_with(u"F1:保管　　　 F2:"));
}

TEST_F(InfoBand, IdleRefreshDrawsOnlyWhatChanged) {
  Set({}, {"A"});
  screen.RefreshFunctionKeyBands(HeldModifiers::kNone);
  EXPECT_EQ(surface.lists.size(), 1u);
  screen.RefreshFunctionKeyBands(HeldModifiers::kNone);
  // The count is still 1: a second refresh with the same modifiers sends no list at all.
  EXPECT_EQ(surface.lists.size(), 1u);
  screen.Paint();  // a full paint draws over everything
  // This drops the lists of the paint itself, so the one counted below comes from the refresh,
  // which has to draw again although the modifiers are unchanged.
  surface.Clear();
  screen.RefreshFunctionKeyBands(HeldModifiers::kNone);
  EXPECT_EQ(surface.lists.size(), 1u);
}

}  // namespace
}  // namespace rovo::screen
