// What assistive tools read of the window: the caret line in both display
// forms, the caret offset, the info band's entry or message and the status.
#include "rovo/core/screen/accessible_text.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/info_band.h"
#include "rovo/core/screen/tests/screen_fixture.h"

namespace rovo::screen {
namespace {

using testing::ScreenFixture;
using testing::Utf8;

TEST(BraillePatterns, EachCellShowsItsDots) {
  struct Case {
    char cell;
    char16_t pattern;
  } const cases[] = {
      {' ', u'⠀'},  // blank
      {'A', u'⠁'},  // dot 1
      {'K', u'⠅'},  // dots 1 3
      {'#', u'⠼'},  // dots 3 4 5 6
      {'=', u'⠿'},  // all six
      {'_', u'⠸'},  // dots 4 5 6
      {'@', u'⠈'},  // dot 4
      {'\x0a', u'⠀'},
  };
  for (const Case& c : cases) EXPECT_EQ(BraillePattern(c.cell), c.pattern) << c.cell;
  // Every cell code has its own pattern: 64 cells, 64 patterns.
  std::u16string all;
  for (int c = 0x20; c <= 0x5F; ++c) all += BraillePattern(static_cast<unsigned char>(c));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
  EXPECT_EQ(all.front(), u'\u2800');
  EXPECT_EQ(all.back(), u'\u283F');
}

TEST(AccessibleStatus, NamesPageLineColumnMethodAndInsertState) {
  TitleFields f;
  f.caret_page = 3;
  f.line_in_page = 4;
  f.column = 11;
  f.input_method = 2;
  f.follow_level = 1;
  EXPECT_EQ(Utf8(AccessibleStatus(f)), "3ページ 5行 12マス ローマ字 R1 挿入");
  f.input_method = 3;
  f.six_dot_layout = 1;
  f.insert_mode = 0;
  f.modified = true;
  EXPECT_EQ(Utf8(AccessibleStatus(f)), "3ページ 5行 12マス ６点(カナ) Tj 上書 変更あり");
  f.read_only = true;
  f.input_method = 9;
  EXPECT_EQ(Utf8(AccessibleStatus(f)), "3ページ 5行 12マス 書込不可 変更あり");
}

class AccessibleScreen : public ScreenFixture {
 protected:
  ~AccessibleScreen() override { SetInfoBandEntryMode(0); }
};

TEST_F(AccessibleScreen, CaretLineInBothDisplayFormsWithTheCaretOffset) {
  // Number sign and digits: its glyph reads as its dots, one character per cell.
  Set({8, 25, false}, {"AB", "ABC #A"});
  document.SetCaret(2, 1);
  options.SetDisplayFormat(1);
  AccessibleView view = screen.Accessible();
  EXPECT_EQ(Utf8(view.line), "あいう　⠼１");
  EXPECT_EQ(view.caret, 2);
  options.SetDisplayFormat(0);
  view = screen.Accessible();
  EXPECT_EQ(Utf8(view.line), "⠁⠃⠉⠀⠼⠁");
  EXPECT_EQ(view.caret, 2);
  // Past the line's end the caret stands at its end; on the first row at 0.
  document.SetCaret(7, 1);
  EXPECT_EQ(screen.Accessible().caret, 6);
  document.SetCaret(0, 0);
  document.SetInputMethod(2);
  EXPECT_EQ(Utf8(screen.Accessible().line), "⠁⠃");
  EXPECT_EQ(Utf8(screen.Accessible().description), "1ページ 1行 1マス ローマ字 R0 挿入");
}

// The voicing cell of ど reads as a mark a reader speaks, still one
// character per cell.
TEST_F(AccessibleScreen, VoicingCellsReadAsVoicingMarksNotPatterns) {
  options.SetDisplayFormat(1);
  struct Case {
    const char* cells;
    const char* read;
  } cases[] = {
      {"\"T", "゛ど"},     // ⠐ ⠞
      {"A\"T", "あ゛ど"},  // after another kana
  };
  for (const Case& c : cases) {
    Set({8, 25, false}, {c.cells});
    document.SetCaret(0, 0);
    EXPECT_EQ(Utf8(screen.Accessible().line), c.read) << c.cells;
  }
}

TEST_F(AccessibleScreen, NameFollowsTheInfoBandsEntryAndMessages) {
  options.SetDisplayFormat(1);
  Set({8, 25, false}, {"AB"});
  screen.RedrawInfoBand();
  EXPECT_EQ(screen.Accessible().name, kEditingAreaName);
  screen.ShowInfoMessage(4);
  EXPECT_EQ(Utf8(screen.Accessible().name), "文字列が見つかりません");
  document.SetCurrentCopyString("AB");
  SetInfoBandEntryMode(2);
  screen.RedrawInfoBand();
  EXPECT_EQ(Utf8(screen.Accessible().name), "検索文字列：あい");
  options.SetDisplayFormat(0);
  screen.RedrawInfoBand();
  EXPECT_EQ(Utf8(screen.Accessible().name), "検索文字列：⠁⠃");
  SetInfoBandEntryMode(0);
  screen.RedrawInfoBand();
  EXPECT_EQ(screen.Accessible().name, kEditingAreaName);
}

TEST(CompareViews, ReportsWhatChanged) {
  const AccessibleView base{u"あい", 1, u"n", u"d"};
  struct Case {
    AccessibleView after;
    AccessibleChanges expected;
  } const cases[] = {
      {base, {}},
      {{u"あい", 2, u"n", u"d"}, {false, true, false, false}},
      // Another line at the same offset: the caret moved as well.
      {{u"かき", 1, u"n", u"d"}, {true, true, false, false}},
      {{u"あい", 1, u"m", u"e"}, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    const AccessibleChanges got = CompareViews(base, c.after);
    EXPECT_EQ(got.line, c.expected.line);
    EXPECT_EQ(got.caret, c.expected.caret);
    EXPECT_EQ(got.name, c.expected.name);
    EXPECT_EQ(got.description, c.expected.description);
  }
}

}  // namespace
}  // namespace rovo::screen
