// Translate as tables of cases: the edge cases and one or more
// cases for every rule, each in the forms and with the separate-voicing-marks
// (dakuten display) setting it names. "<c>" in an expectation is the glyph of
// cell c; a blank cell is written as a space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/translation/tests/glyph_notation.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using testing::FromNotation;
using testing::ShowCells;
using testing::ToNotation;

// Bit flags: kBoth is kScreen | kReading, so Check can test a case against each form with &.
enum Forms { kScreen = 1, kReading = 2, kBoth = 3 };
// Bit flags in the same way. A case marked kEitherMarks runs once with each setting and must give
// the same text both times.
enum Marks { kMarksOff = 1, kMarksOn = 2, kEitherMarks = 3 };

// One row of a table. The cells are a std::string so that a row can hold a NUL byte, provided its
// length is given; the expected text is in glyph notation, where "<#>" is one character.
struct Case {
  std::string cells;
  Forms forms;
  Marks marks;
  const char* expected;
};

// The number of characters the screen form must give: one per byte (a byte
// that is no cell shows as a placeholder), CR skipped.
int ScreenCharacters(std::string_view cells) {
  // Counts without using the translator, so it is an independent check of the
  // one-character-per-cell rule. "A\rB" gives 2 and "A\nB" gives 1.
  int n = 0;
  for (char b : cells) {
    auto u = static_cast<unsigned char>(b);
    if (u == 0x00 || u == 0x0A || u == 0x1A) break;
    if (u != 0x0D) ++n;
  }
  return n;
}

class TranslateTable : public ::testing::Test {
 protected:
  // Runs each case in the forms and mark settings it names; a case with kBoth and kEitherMarks
  // runs four times.
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      for (Forms form : {kScreen, kReading}) {
        if (!(c.forms & form)) continue;
        for (Marks marks : {kMarksOff, kMarksOn}) {
          if (!(c.marks & marks)) continue;
          // Must come before Translate, which reads the setting at the start of the call.
          options.SetDakutenDisplay(marks == kMarksOn ? 1 : 0);
          // A fresh translator for each run, so that a bracket or quotation left open by one case
          // cannot change the next.
          KanaTranslator translator(options);
          std::u16string text;
          int count = translator.Translate(
              c.cells, text,
              form == kScreen ? TranslationForm::kScreen : TranslationForm::kReading);
          SCOPED_TRACE("cells \"" + ShowCells(c.cells) + "\", " +
                       (form == kScreen ? "screen" : "reading") +
                       (marks == kMarksOn ? ", separate marks on" : ", separate marks off"));
          // Compared as notation first, so that a failure prints readable cells instead of
          // private-use characters; the next line compares the characters themselves.
          EXPECT_EQ(ToNotation(text), c.expected);
          EXPECT_EQ(text, FromNotation(c.expected));
          EXPECT_EQ(count, static_cast<int>(text.size()));
          if (form == kScreen) {
            EXPECT_EQ(count, ScreenCharacters(c.cells));
          }
        }
      }
    }
  }

  // Declared before the options, so it is constructed first and destroyed last.
  testing::Sandbox sandbox;
  OptionStore options;
};

// The table "Edge cases worth testing" (the two cases that need
// the state of an earlier call are in translator_state_test.cpp).
TEST_F(TranslateTable, EdgeCasesOfTheRules) {
  // Several rows come in pairs that differ by what follows. In "#A'BCD" three digit cells follow
  // the apostrophe and it reads as a separator, ，; in "#A'B" only one does, so it reads わ, number
  // mode ends and B is い. The literal with \x01 is split because "\x01B" would be read as one
  // longer escape.
  Check({
      {"", kBoth, kEitherMarks, ""},
      {"*", kBoth, kEitherMarks, "か"},
      {"\"*", kScreen, kMarksOff, "<\">が"},
      {"\"*", kScreen, kMarksOn, "か゛"},
      {"\"*", kReading, kEitherMarks, "が"},
      {"#AB", kScreen, kEitherMarks, "<#>１２"},
      {"#AB", kReading, kEitherMarks, "１２"},
      {"#A4B", kScreen, kEitherMarks, "<#>１．い"},
      {"#A33#B", kScreen, kEitherMarks, "<#>１＝＝<#>２"},
      {"#A'BCD", kScreen, kEitherMarks, "<#>１，２３４"},
      {"#A'B", kScreen, kEitherMarks, "<#>１わい"},
      {";AB C", kScreen, kEitherMarks, "<;>ａｂ　う"},
      {";,AB", kScreen, kEitherMarks, "<;><,>Ａｂ"},
      {";,,AB", kScreen, kEitherMarks, "<;><,><,>ＡＢ"},
      {";P ", kScreen, kEitherMarks, "<;>％　"},
      {"8AB0", kScreen, kEitherMarks, "<8>ａｂ<0>"},
      {"-A-", kScreen, kEitherMarks, "「あ」"},
      {"11111", kBoth, kEitherMarks, "‥‥‥‥‥"},
      {"711A71", kScreen, kEitherMarks, "（‥‥あ）っ"},
      {"_XXL", kScreen, kEitherMarks, "<_><X><X><L>"},
      {"\"", kScreen, kEitherMarks, "・"},
      {"@", kScreen, kEitherMarks, "<@>"},
      {"5", kScreen, kEitherMarks, "？"},
      // A byte that is no cell keeps its column on the screen; reading skips it.
      {"a", kScreen, kEitherMarks, "〓"},
      {"\x7F", kScreen, kEitherMarks, "〓"},
      {"A\x01"
       "B",
       kScreen, kEitherMarks, "あ〓い"},
      {"a", kReading, kEitherMarks, ""},
      {"\x7F", kReading, kEitherMarks, ""},
      {"A\rB", kBoth, kEitherMarks, "あい"},
  });
}

// The NUL row passes its length, 3, since a plain literal would end at the NUL and test nothing.
// In the last two rows 0xDE and 0xDF have readings while 0x80 and 0xFF do not: the screen form
// shows placeholders and gives five characters, the reading form drops them and gives three.
TEST_F(TranslateTable, InputEndsAtNulLineFeedAndEndOfFile) {
  Check({
      {std::string("A\0B", 3), kBoth, kEitherMarks, "あ"},
      {"A\nB", kBoth, kEitherMarks, "あ"},
      {"A\x1A"
       "B",
       kBoth, kEitherMarks, "あ"},
      {"\"\n*", kScreen, kEitherMarks, "・"},  // a prefix cut off by the end stands alone
      {"5\n", kScreen, kEitherMarks, "？"},
      {"A\xDE\xDF\x80\xFF", kScreen, kEitherMarks, "あ゛゜〓〓"},
      {"A\xDE\xDF\x80\xFF", kReading, kEitherMarks, "あ゛゜"},
  });
}

// Both screen shapes fill two columns for two cells: glyph and ぶ, or ふ and the mark. Only the
// reading form shrinks to one character. When the next cell has no voiced form, the prefix stands
// alone: dot 5 has its own reading ・, but the comma has none and shows its glyph.
TEST_F(TranslateTable, VoicingInEveryShape) {
  Check({
      {"\"X", kScreen, kMarksOff, "<\">ぶ"},
      {"\"X", kScreen, kMarksOn, "ふ゛"},
      {"\"X", kReading, kEitherMarks, "ぶ"},
      {"\"C", kScreen, kMarksOff, "<\">ヴ"},
      {"\"C", kScreen, kMarksOn, "ウ゛"},
      {"\"C", kReading, kEitherMarks, "ヴ"},
      {"\"\\", kScreen, kMarksOn, "し゛"},
      {",U", kScreen, kMarksOff, "<,>ぱ"},
      {",U", kScreen, kMarksOn, "は゜"},
      {",U", kReading, kEitherMarks, "ぱ"},
      {"\"O\"*,!", kReading, kEitherMarks, "だがぽ"},
      {"\"O\"*,!", kScreen, kMarksOn, "た゛か゛ほ゜"},
      {"\"A", kScreen, kEitherMarks, "・あ"},
      {",A", kScreen, kEitherMarks, "<,>あ"},
  });
}

// A two-cell sign still takes two columns. An opening bracket puts its character in the first
// column and the glyph in the second; a closing one does the reverse, as "\"771" shows with
// 〔<7><7>〕.
TEST_F(TranslateTable, Dot5Signs) {
  Check({
      {"\"1", kBoth, kEitherMarks, "<\"><1>"},
      {"\"7", kBoth, kEitherMarks, "〔<7>"},
      {"\"771", kScreen, kEitherMarks, "〔<7><7>〕"},
      {"\"Y", kBoth, kEitherMarks, "<\">□"},
      {"\"Z", kBoth, kEitherMarks, "<\">○"},
      {"\"(", kBoth, kEitherMarks, "<\">△"},
      {"\"=", kBoth, kEitherMarks, "<\">×"},
      {"\")", kBoth, kEitherMarks, "<\"><)>"},
      {"\"--", kBoth, kEitherMarks, "<\"><-><->"},
      {"\"-", kBoth, kEitherMarks, "<\"><->"},
      // 0x22 "-" sets the dash-one flag: the next "-11" is two glyphs.
      {"\"- -11", kScreen, kEitherMarks, "<\"><->　<-><1>っ"},
      {" -11", kScreen, kEitherMarks, "　「‥‥"},
  });
}

// ",2" closes an angle bracket only while one is open. The third row closes it once, and the
// second ",2" then falls back to two glyphs.
TEST_F(TranslateTable, CommaSigns) {
  Check({
      {",2", kScreen, kEitherMarks, "<,><2>"},
      {";'A,2", kScreen, kEitherMarks, "＜<'>あ<,>＞"},
      {";'A,2,2", kScreen, kEitherMarks, "＜<'>あ<,>＞<,><2>"},
      {",5", kScreen, kEitherMarks, "<,><5>"},
      {",'", kScreen, kEitherMarks, "<,><'>"},
      {",-", kScreen, kEitherMarks, "<,><->"},
      {",7", kScreen, kEitherMarks, "<,><7>"},
      {",", kScreen, kEitherMarks, "<,>"},
  });
}

// Each of the first four rows uses a prefix twice, first with a cell its table holds and then with
// one it lacks. The fallback depends on the prefix: '@' shows its glyph, '4' has a reading of its
// own, 。, and '_' becomes ／.
TEST_F(TranslateTable, ContractionsAndSpecialSounds) {
  Check({
      {"@!@A", kBoth, kEitherMarks, "ひょ<@>あ"},
      {"^*^A", kBoth, kEitherMarks, "ぎゃ<^>あ"},
      {".N.A", kBoth, kEitherMarks, "てゅ<.>あ"},
      {"4*4A", kBoth, kEitherMarks, "ぐぁ。あ"},
      {"5*", kBoth, kEitherMarks, "くぁ"},
      {"_+_>_N", kBoth, kEitherMarks, "ヴゅヴょでゅ"},
      {"_A", kBoth, kEitherMarks, "／あ"},
      {"_XX", kBoth, kEitherMarks, "／ふふ"},
  });
}

// The cell after "5" decides: B forms the special sound うぃ, while A has no such entry and leaves ？
// standing. The last three rows show that modes matter too: the same cell is a bare glyph in "85"
// and ";,5" but ？ after the small letter in ";A5".
TEST_F(TranslateTable, QuestionMarkCell) {
  Check({
      {"55", kScreen, kEitherMarks, "<5>＞"},
      {"5 ", kScreen, kEitherMarks, "？　"},
      {"54", kScreen, kEitherMarks, "？。"},
      {"56", kScreen, kEitherMarks, "？！"},
      {"5-", kScreen, kEitherMarks, "？「"},
      {"5#A", kScreen, kEitherMarks, "？<#>１"},
      {"5A", kScreen, kEitherMarks, "？あ"},
      {"5B", kScreen, kEitherMarks, "うぃ"},
      {"85", kScreen, kEitherMarks, "<8><5>"},
      {";A5", kScreen, kEitherMarks, "<;>ａ？"},
      {";,5", kScreen, kEitherMarks, "<;><,><5>"},
  });
}

// A second cell that starts no sign leaves the semicolon as the comma 、 and is read normally. ";-"
// opens 『, yet a further '-' turns all three cells into glyphs, so the rule has to look two cells
// ahead.
TEST_F(TranslateTable, SemicolonSigns) {
  Check({
      {";'", kScreen, kEitherMarks, "＜<'>"},
      {";-", kScreen, kEitherMarks, "『<->"},
      {";-A-2", kScreen, kEitherMarks, "『<->あ<->』"},
      {";--", kScreen, kEitherMarks, "<;><-><->"},
      {";2", kScreen, kEitherMarks, "※<2>"},
      {";7", kScreen, kEitherMarks, "《<7>"},
      {";&", kScreen, kEitherMarks, "<;>＆"},
      {";%", kScreen, kEitherMarks, "<;>＃"},
      {";*", kScreen, kEitherMarks, "<;>＊"},
      {";!", kScreen, kEitherMarks, "、ほ"},
      {";", kScreen, kEitherMarks, "、"},
      {";/", kScreen, kEitherMarks, "、や"},
  });
}

// "--" is a wave dash pair unless 1 or 2 follows, when all three cells become glyphs. After an
// opening bracket the ellipsis takes at most three cells, so the fourth 1 in "-1111" reads っ; a
// run without the bracket has no such limit, as "11111" in the edge cases shows.
TEST_F(TranslateTable, DashSigns) {
  Check({
      {"-2", kScreen, kEitherMarks, "「<2>"},
      {"--", kScreen, kEitherMarks, "～～"},
      {"--1", kScreen, kEitherMarks, "<-><-><1>"},
      {"--2", kScreen, kEitherMarks, "<-><-><2>"},
      {"-1A", kScreen, kEitherMarks, "<-><1>あ"},
      {"-11", kScreen, kEitherMarks, "「‥‥"},
      {"-111", kScreen, kEitherMarks, "「‥‥‥"},
      {"-1111", kScreen, kEitherMarks, "「‥‥‥っ"},
      {"-A-1", kScreen, kEitherMarks, "「あ」っ"},
      {"-A- -B-", kScreen, kEitherMarks, "「あ」　「い」"},
  });
}

// These signs need a full run: one 3 is a long-vowel mark and one 9 is を. Runs of 3 are taken in
// twos, so "333" leaves a single ー. A final O turns the run into an arrow and changes how the
// cells before it are shown.
TEST_F(TranslateTable, ArrowsDashesEllipsesStar) {
  Check({
      {"[33", kBoth, kEitherMarks, "←<3><3>"},
      {"[33O", kBoth, kEitherMarks, "←<3><3>→"},
      {"[3", kBoth, kEitherMarks, "こー"},
      {"33", kBoth, kEitherMarks, "－－"},
      {"33O", kBoth, kEitherMarks, "<3><3>→"},
      {"333", kBoth, kEitherMarks, "－－ー"},
      {"A3", kBoth, kEitherMarks, "あー"},
      {"11", kBoth, kEitherMarks, "‥‥"},
      {"1A", kBoth, kEitherMarks, "っあ"},
      {"99", kBoth, kEitherMarks, "<9>☆"},
      {"9", kBoth, kEitherMarks, "を"},
  });
}

// The same cell opens and closes, so the outcome depends on the state: in "AB7C7D7" the third one
// opens again. Two adjacent cells are a pair of glyphs, but a skipped CR or a number sign between
// them is enough to make them （）, even in the reading form, where the number sign writes nothing.
TEST_F(TranslateTable, Parentheses) {
  Check({
      {"7A7", kScreen, kEitherMarks, "（あ）"},
      {"A7B7", kScreen, kEitherMarks, "あ（い）"},
      {"  7", kScreen, kEitherMarks, "　　（"},
      {"7\r7", kScreen, kEitherMarks, "（）"},
      {"7#7", kReading, kEitherMarks, "（）"},
      {"77", kScreen, kEitherMarks, "<7><7>"},
      {"72", kScreen, kEitherMarks, "<7>》"},
      {"71", kScreen, kEitherMarks, "（っ"},
      {"7171", kScreen, kEitherMarks, "（っ）っ"},
      {"AB7C7D7", kScreen, kEitherMarks, "あい（う）る（"},
  });
}

// Many cells mean an operator only when a new number sign follows: "#A5#B" gives ＋, "#A5" gives ？
// and "#A5B" gives the special sound うぃ. In "#A333#B" only the last two 3s become ＝, and the first
// stays ：. Where a cell falls back to kana, number mode is over, so B in "#A9B" is い and not ２.
TEST_F(TranslateTable, NumberMode) {
  Check({
      {"#A3B", kScreen, kEitherMarks, "<#>１：２"},
      {"#A33B", kScreen, kEitherMarks, "<#>１：：２"},
      {"#A333#B", kScreen, kEitherMarks, "<#>１：＝＝<#>２"},
      {"#A33#B", kReading, kEitherMarks, "１＝＝２"},
      {"#A1B", kScreen, kEitherMarks, "<#>１．２"},
      {"#A-B", kScreen, kEitherMarks, "<#>１<->い"},
      {"#A--B", kScreen, kEitherMarks, "<#>１～～い"},
      {"#A5", kScreen, kEitherMarks, "<#>１？"},
      {"#A5#B", kScreen, kEitherMarks, "<#>１＋<#>２"},
      {"#A5B", kScreen, kEitherMarks, "<#>１うぃ"},
      {"#A9", kScreen, kEitherMarks, "<#>１を"},
      {"#A9#B", kScreen, kEitherMarks, "<#>１－<#>２"},
      {"#A9B", kScreen, kEitherMarks, "<#>１をい"},
      {"#A*", kScreen, kEitherMarks, "<#>１か"},
      {"#A*#B", kScreen, kEitherMarks, "<#>１×<#>２"},
      {"#A//", kScreen, kEitherMarks, "<#>１やや"},
      {"#A//#B", kScreen, kEitherMarks, "<#>１÷÷<#>２"},
      {"#A/B", kScreen, kEitherMarks, "<#>１やい"},
      {"#A##B", kScreen, kEitherMarks, "<#>１、、２"},
      {"#'A", kScreen, kEitherMarks, "<#>’１"},
      {"#'A", kReading, kEitherMarks, "’１"},
      {"#A'", kScreen, kEitherMarks, "<#>１わ"},
      {"#AB C", kScreen, kEitherMarks, "<#>１２　う"},
      {"#J.", kScreen, kEitherMarks, "<#>０<.>"},
      {"#K", kScreen, kEitherMarks, "<#>な"},
      {"#", kScreen, kEitherMarks, "<#>"},
      {"#", kReading, kEitherMarks, ""},
      {";,#A5", kScreen, kEitherMarks, "<;><,><#>１<5>"},
  });
}

// One comma makes the next letter a capital and two make capitals until the blank, which also ends
// the mode: D after it reads る. A dash ends the mode as well, while "4" does not, so B is い in
// ";A-B" but ｂ in ";A4B". P is ％ only when it stands alone.
TEST_F(TranslateTable, LetterMode) {
  Check({
      {";P", kScreen, kEitherMarks, "<;>％"},
      {";PA", kScreen, kEitherMarks, "<;>ｐａ"},
      {";AP", kScreen, kEitherMarks, "<;>ａｐ"},
      {";,/A", kScreen, kEitherMarks, "<;><,>／ａ"},
      {";,-A", kScreen, kEitherMarks, "<;><,>－あ"},
      {";A-B", kScreen, kEitherMarks, "<;>ａ－い"},
      {";A4B", kScreen, kEitherMarks, "<;>ａ．ｂ"},
      {";A,BC", kScreen, kEitherMarks, "<;>ａ<,>Ｂｃ"},
      {";A,,BC D", kScreen, kEitherMarks, "<;>ａ<,><,>ＢＣ　る"},
      {";,,A B", kScreen, kEitherMarks, "<;><,><,>Ａ　い"},
      {";A1", kScreen, kEitherMarks, "<;>ａっ"},
      {";,8", kScreen, kEitherMarks, "<;><,>？"},
      {";,A\"*", kScreen, kMarksOff, "<;><,>Ａ<\">が"},
  });
}

// Unlike letter mode, a quotation survives a blank and a dash: in "8,,AB C0" the blank ends the
// capitals alone, and C is still the letter ｃ. Only after the closing 0 does B read い again. The 8
// and 0 keep their glyphs in the reading form too.
TEST_F(TranslateTable, QuotationMode) {
  Check({
      {"8,AB0", kScreen, kEitherMarks, "<8><,>Ａｂ<0>"},
      {"8,,AB C0", kScreen, kEitherMarks, "<8><,><,>ＡＢ　ｃ<0>"},
      {"8A-B0", kScreen, kEitherMarks, "<8>ａ－ｂ<0>"},
      {"8A1", kScreen, kEitherMarks, "<8>ａっ"},
      {"8;AB0", kScreen, kEitherMarks, "<8><;>ａｂ<0>"},
      {"8A8", kScreen, kEitherMarks, "<8>ａ？"},
      {"8A0B", kScreen, kEitherMarks, "<8>ａ<0>い"},
      {"8A0B", kReading, kEitherMarks, "<8>ａ<0>い"},
  });
}

}  // namespace
}  // namespace rovo
