// The settings dialog command on a 60-line book of 32 cells by 25 lines,
// with a dialog that changes settings as a user would and answers OK or
// Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rovo/core/commands/settings_commands.h"
#include "rovo/core/commands/tests/fake_target.h"
#include "rovo/core/screen/menu_ids.h"
#include "tests/support/sandbox.h"

namespace rovo::commands::testing {
namespace {

// Copies the lines, so a body taken before the command can be compared with the one after it.
std::vector<std::string> Body(const BrailleDocument& document) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < document.body().size(); ++i) lines.push_back(document.body()[i]);
  return lines;
}

class SettingsDialogCommandTest : public ::testing::Test {
 protected:
  SettingsDialogCommandTest() : document(options), ctx{document, target} {
    options.SetCellsPerLine(32);
    options.SetLinesPerPage(25);
    // The option says 1 and the document is given 3 below, so a test can tell which of the two
    // levels it sees.
    options.SetFollowLevel(1);
    document.InitEmpty();
    for (int i = 0; i < 60; ++i) document.body().push_back(std::string(32, 'A'));
    document.NormalizePageLines();
    // These positions and modes are the starting state the tests check: kept after Cancel or a
    // harmless OK, reset when the layout changes.
    document.SetTopLine(40);
    document.SetCaret(7, 5);
    document.SetFollowLevel(3);
    document.SetInputMethod(2);
  }

  // Runs page 3 with a dialog that applies change and answers answer.
  SettingsPageOutcome Run(const std::function<void()>& change, int answer) {
    // The change runs inside the dialog callback, so the options are edited while the command
    // waits for its answer, as with a real dialog. An answer of 1 is OK and 0 is Cancel. The last
    // callback only counts how often the command asks for a reload.
    return SettingsDialogCommand(
        ctx, 3,
        [&](int page) {
          EXPECT_EQ(page, 3);
          change();
          return answer;
        },
        [&] { ++reloads; });
  }

  rovo::testing::Sandbox sandbox;
  // Members are built in the order they are declared. The document takes the options in its
  // constructor, and ctx takes the document and the target, so this order must stay.
  OptionStore options;
  BrailleDocument document;
  FakeTarget target;
  CommandContext ctx;
  int reloads = 0;
};

// Another editor opened a book of 20 lines a page meanwhile: the dialog
// still shows this window's 25, and only what it changes reaches the book.
TEST_F(SettingsDialogCommandTest, TheDialogShowsAndChangesThisWindowsBook) {
  struct Case {
    int answer;
    unsigned lines_after;
  };
  // Both cases start with 25 lines in the document and 20 in the options. OK with 10 must leave 10
  // in the document; Cancel after entering 12 must leave 25.
  for (const Case& c : {Case{1, 10}, Case{0, 25}}) {
    options.SetLinesPerPage(20);
    int shown = 0;
    Run(
        [&] {
          // Read before the change, this is the value the dialog would show: 25 from the document,
          // not the 20 stored just before.
          shown = options.LinesPerPage();
          options.SetLinesPerPage(c.answer == 1 ? 10 : 12);
        },
        c.answer);
    EXPECT_EQ(shown, 25);
    EXPECT_EQ(document.Layout().lines_per_page, c.lines_after);
    EXPECT_EQ(document.Layout().cells_per_line, 32u);
    // Brings the document back from 10 lines to 25, so the Cancel case starts from the same
    // layout.
    document.AdoptLayout(32, 25);
  }
}

TEST(SettingsMenu, ItemsShowTheirPages) {
  const int pages[] = {SettingsPageOfMenu(screen::kMenuSettingsKeys),
                       SettingsPageOfMenu(screen::kMenuSettingsDisplay1),
                       SettingsPageOfMenu(screen::kMenuSettingsDisplay2),
                       SettingsPageOfMenu(screen::kMenuSettingsLayout),
                       SettingsPageOfMenu(screen::kMenuSettingsProfile)};
  EXPECT_EQ(std::vector<int>(std::begin(pages), std::end(pages)),
            (std::vector<int>{0, 1, 2, 3, 4}));
  // A menu item that opens no settings page gives -1, which cannot be mistaken for page 0.
  EXPECT_EQ(SettingsPageOfMenu(screen::kMenuFileExportKana), -1);
}

TEST_F(SettingsDialogCommandTest, CancelChangesNothingNotEvenTheFollowLevel) {
  const auto body = Body(document);
  SettingsPageOutcome outcome = Run(
      [&] {
        options.SetFollowLevel(2);
        // Would cut the 32-cell lines if it reached the document, so the body comparison below
        // would notice it.
        options.SetCellsPerLine(20);
        options.SetKeyInputMethod(1);
      },
      0);
  EXPECT_FALSE(outcome.confirmed);
  EXPECT_EQ(document.FollowLevel(), 3);
  EXPECT_EQ(document.InputMethod(), 2);
  EXPECT_EQ(Body(document), body);
  EXPECT_EQ(document.GetTopLine(), 40u);
  EXPECT_EQ(document.CursorColumn(), 7u);
  EXPECT_EQ(reloads, 0);
  EXPECT_TRUE(target.calls.empty());
}

TEST_F(SettingsDialogCommandTest, OkWithOnlyTheFollowLevelKeepsCaretAndTopLine) {
  SettingsPageOutcome outcome = Run([&] { options.SetFollowLevel(0); }, 1);
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_FALSE(outcome.view_reset);
  EXPECT_EQ(document.GetTopLine(), 40u);
  EXPECT_EQ(document.CursorColumn(), 7u);
  EXPECT_EQ(document.CursorRow(), 5u);
  EXPECT_EQ(document.FollowLevel(), 0);
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(document.marks().width_changed);
  EXPECT_FALSE(document.marks().height_changed);
  // The comparison is exact: one repaint, then the caret, then the title. FakeTarget does not
  // record scroll bar updates, so they would not show here.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"repaint", "caret", "title"}));
}

TEST_F(SettingsDialogCommandTest, NarrowerLinesAreCutAndTheViewGoesHome) {
  // From 32 cells to 30, so each full line loses its last two cells.
  SettingsPageOutcome outcome = Run([&] { options.SetCellsPerLine(30); }, 1);
  EXPECT_TRUE(outcome.view_reset);
  EXPECT_TRUE(document.marks().width_changed);
  EXPECT_FALSE(document.marks().height_changed);
  for (const std::string& line : Body(document)) EXPECT_LE(line.size(), 30u);
  EXPECT_EQ(document.body()[10], std::string(30, 'A'));
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(document.CursorColumn(), 0u);
  // The home position is column 0 and row 1, with the top line at 0.
  EXPECT_EQ(document.CursorRow(), 1u);
}

TEST_F(SettingsDialogCommandTest, ShorterPagesRenormalisePageLinesAndResetTheCaret) {
  SettingsPageOutcome outcome = Run([&] { options.SetLinesPerPage(11); }, 1);
  EXPECT_TRUE(outcome.view_reset);
  EXPECT_TRUE(document.marks().height_changed);
  // One line of each page is its page line, so 11 lines leave 10 for the body. The count is
  // rounded up: 60 body lines give 69 / 10 = 6 page lines, and 61 would give 7.
  EXPECT_EQ(document.page_lines().size(), (document.body().size() + 9) / 10);
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(document.CursorColumn(), 0u);
}

TEST_F(SettingsDialogCommandTest, ANewInputMethodReachesTheDocument) {
  Run([&] { options.SetKeyInputMethod(1); }, 1);
  EXPECT_EQ(document.InputMethod(), 1);
  // A new input method leaves the layout alone, so the view stays where it was.
  EXPECT_EQ(document.GetTopLine(), 40u);
}

}  // namespace
}  // namespace rovo::commands::testing
