// The state a translator carries from one call to the next, and the
// operations around Translate: ReadingText, BrailleFontText, CaretCellKana.
#include <gtest/gtest.h>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/translation/tests/glyph_notation.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using testing::ToNotation;

class TranslatorState : public ::testing::Test {
 protected:
  // The screen form of one call, in the notation of the tests.
  std::string Screen(std::string_view cells) {
    // A new text for each call, so anything that carries over does so inside the translator and
    // not through the output.
    std::u16string text;
    translator.Translate(cells, text, TranslationForm::kScreen);
    return ToNotation(text);
  }

  testing::Sandbox sandbox;
  OptionStore options;
  // Built from options, which must therefore stay declared above it.
  KanaTranslator translator{options};
};

TEST_F(TranslatorState, QuotationContinuesOnTheNextCall) {
  EXPECT_EQ(Screen("8AB"), "<8>ａｂ");
  EXPECT_EQ(translator.QuotationMode(), 1);
  EXPECT_EQ(Screen("C0"), "ｃ<0>");
  EXPECT_EQ(translator.QuotationMode(), 0);
  // The same cell C was the letter ｃ inside the quotation; after 0 has closed it, C is kana again.
  EXPECT_EQ(Screen("C"), "う");
}

TEST_F(TranslatorState, CapitalsOfAQuotationCarryOver) {
  // Inside a quotation ",," sets the mode to 3, capitals, and that value itself is carried, so CD
  // in the next call needs no new sign.
  EXPECT_EQ(Screen("8,,AB"), "<8><,><,>ＡＢ");
  EXPECT_EQ(Screen("CD0"), "ＣＤ<0>");
}

TEST_F(TranslatorState, CornerBracketContinuesOnTheNextCall) {
  EXPECT_EQ(Screen("-A"), "「あ");
  EXPECT_TRUE(translator.CornerBracketOpen());
  EXPECT_EQ(Screen("B-"), "い」");
  EXPECT_FALSE(translator.CornerBracketOpen());
}

TEST_F(TranslatorState, AfterATwoCellIndentADashAlwaysOpens) {
  Screen("-A");
  // The bracket is still open here, so a plain dash would close it; two blanks as the whole output
  // so far make it open instead. With one blank, as in the last call, it closes.
  EXPECT_EQ(Screen("  -"), "　　「");
  EXPECT_TRUE(translator.CornerBracketOpen());
  EXPECT_EQ(Screen(" -"), "　」");
}

TEST_F(TranslatorState, AnOpenCornerBracketChangesTheDashOne) {
  EXPECT_EQ(Screen("-11"), "「‥‥");  // the "「" of an ellipsis opens nothing
  // Opens the bracket, provided the ellipsis left it closed. Had it been left open, this dash
  // would close it and the next call would not begin with 」.
  Screen("-");
  EXPECT_EQ(Screen("-1A"), "」っあ");
}

TEST_F(TranslatorState, PerCallFlagsAndLetterModeStartCleared) {
  Screen(";'");  // angle bracket
  // The sign "2" after a comma is written as ＞ while the angle bracket flag is set, so the glyph
  // shows that the flag did not outlast the previous call.
  EXPECT_EQ(Screen(",2"), "<,><2>");
  Screen(";-");  // double corner
  EXPECT_EQ(Screen("-2"), "「<2>");
  Screen("-");    // close the corner bracket the last call opened
  Screen("\"7");  // tortoise
  EXPECT_EQ(Screen("71"), "（っ");
  Screen(";,");  // letter mode
  EXPECT_EQ(Screen("A"), "あ");
  Screen("71");  // parenthesis
  EXPECT_EQ(Screen("A71"), "あ（っ");
}

TEST_F(TranslatorState, ResetStateClosesEverything) {
  // The quotation mode takes the dash before the ordinary rules see it, so no corner bracket
  // opens. In the next call 0 ends the quotation first, and the same dash opens one.
  Screen("8-A");
  EXPECT_EQ(translator.QuotationMode(), 1);
  EXPECT_TRUE(translator.CornerBracketOpen() == false);
  Screen("0-A");
  EXPECT_TRUE(translator.CornerBracketOpen());
  // Starts a quotation while the corner bracket is open, so that ResetState has both values to
  // clear.
  Screen("8");
  translator.ResetState();
  EXPECT_FALSE(translator.CornerBracketOpen());
  EXPECT_EQ(translator.QuotationMode(), 0);
  // Checks both at once: a remaining quotation would give a letter for A, and an open bracket
  // would give 」 for the dash.
  EXPECT_EQ(Screen("A-"), "あ「");
}

TEST_F(TranslatorState, TranslateAppendsAndCountsTheWholeText) {
  std::u16string text = u"ab";
  // The result includes the two characters already in the text: 2 + 2 = 4.
  EXPECT_EQ(translator.Translate("AB", text, TranslationForm::kScreen), 4);
  EXPECT_EQ(text, u"abあい");
}

TEST_F(TranslatorState, ReadingTextIsTheReadingForm) {
  // Nine cells give six characters: the number sign leaves none, and each voiced or semi-voiced
  // kana takes two cells for one character.
  EXPECT_EQ(ToNotation(translator.ReadingText("#AB\"*,U@!")), "１２がぱひょ");
}

TEST_F(TranslatorState, BrailleFontTextShowsBlanksByTheSetting) {
  std::u16string text = u"old";
  options.SetBlankCellDisplay(1);
  EXPECT_EQ(translator.BrailleFontText("A B", text), 3);
  // Unlike Translate, this replaces the old text.
  EXPECT_EQ(text, u"Ａ□Ｂ");
  options.SetBlankCellDisplay(0);
  EXPECT_EQ(translator.BrailleFontText("A B", text), 3);
  EXPECT_EQ(text, u"Ａ　Ｂ");
}

TEST_F(TranslatorState, BrailleFontTextUsesJisFullWidthForms) {
  std::u16string text;
  translator.BrailleFontText("!\"'09\\^_`az~\x7F\x80\n", text);
  // The last three of the fifteen bytes, 0x7F, 0x80 and the line feed, leave nothing in the text.
  EXPECT_EQ(text, u"！”’０９￥＾＿｀ａｚ￣");
}

TEST_F(TranslatorState, CaretCellKanaOfALine) {
  options.SetDisplayFormat(1);
  options.SetBlankCellDisplay(1);
  char16_t kana = 0;
  // The column counts cells from 0, and the answer depends on the cells before it: B at column 2
  // is ２ because of the number sign at column 0.
  ASSERT_TRUE(translator.CaretCellKana("#AB \"*", 2, kana));
  EXPECT_EQ(kana, u'２');
  ASSERT_TRUE(translator.CaretCellKana("#AB \"*", 0, kana));
  EXPECT_EQ(kana, cells::Glyph('#'));
  ASSERT_TRUE(translator.CaretCellKana("#AB \"*", 5, kana));
  EXPECT_EQ(kana, u'が');
  ASSERT_TRUE(translator.CaretCellKana("#AB \"*", 3, kana));
  EXPECT_EQ(kana, u'□');
  options.SetBlankCellDisplay(0);
  ASSERT_TRUE(translator.CaretCellKana("#AB \"*", 3, kana));
  EXPECT_EQ(kana, u'　');
  // Blanks are set to show as a full-width space here, yet this □ comes from the rule for the two
  // cells, so a replacement by character alone would spoil it.
  ASSERT_TRUE(translator.CaretCellKana("\"Y", 1, kana));
  EXPECT_EQ(kana, u'□');  // a square that is not a blank stays
  // The six cells have columns 0 to 5; a column equal to the length already fails, as does column
  // 0 of an empty line.
  EXPECT_FALSE(translator.CaretCellKana("#AB \"*", 6, kana));
  EXPECT_FALSE(translator.CaretCellKana("", 0, kana));
}

TEST_F(TranslatorState, CaretCellKanaInTheBrailleDisplay) {
  options.SetDisplayFormat(0);
  options.SetBlankCellDisplay(1);
  char16_t kana = 0;
  ASSERT_TRUE(translator.CaretCellKana("#A B", 1, kana));
  // In this display format A stays a letter even after a number sign.
  EXPECT_EQ(kana, u'Ａ');
  ASSERT_TRUE(translator.CaretCellKana("#A B", 2, kana));
  EXPECT_EQ(kana, u'□');
}

TEST_F(TranslatorState, CaretCellKanaOfTheDocument) {
  options.SetPageLineProcessing(0);
  options.SetDisplayFormat(1);
  BrailleDocument document(options);
  document.body().push_back("AB");
  document.body().push_back("\"*C");
  char16_t kana = 0;
  // Column first, then row: this is the second cell of the second line, the one that completes が.
  document.SetCaret(1, 1);
  ASSERT_TRUE(translator.CaretCellKana(document, kana));
  EXPECT_EQ(kana, u'が');
  document.SetCaret(2, 0);
  EXPECT_FALSE(translator.CaretCellKana(document, kana));  // past the line end
  document.SetCaret(0, 2);
  EXPECT_FALSE(translator.CaretCellKana(document, kana));  // no line in the row
}

}  // namespace
}  // namespace rovo
