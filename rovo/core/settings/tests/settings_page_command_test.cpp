/*
 * Runs the settings page with a lambda in place of the dialog and checks what reaches the
 * document. The lambda changes the store between the two snapshots, just as a real page would.
 */
#include "rovo/core/settings/settings_page_command.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace rovo {
namespace {

// The members are built in declaration order, and document needs options to exist, so their order
// matters.
class SettingsPageTest : public ::testing::Test {
 protected:
  SettingsPageTest() : document(options) {
    options.SetCellsPerLine(32);
    options.SetLinesPerPage(25);
    options.SetFollowLevel(1);
    document.InitEmpty();
    // Lines filled to the full 32 cells, so any narrower width has to cut them.
    for (int i = 0; i < 60; ++i) document.body().push_back(std::string(32, 'A'));
    document.NormalizePageLines();
    // Top line and caret start away from their reset values, so a reset can be seen.
    document.SetTopLine(40);
    document.SetCaret(7, 5);
    // Differs from the setting, which is 1, to show when the setting is copied over.
    document.SetFollowLevel(3);
  }

  // Runs the page with a dialog that applies change and answers answer.
  SettingsPageOutcome Run(const std::function<void()>& change, int answer) {
    return RunSettingsPage(
        1, document,
        [&](int page) {
          EXPECT_EQ(page, 1);
          change();
          return answer;
        },
        [&] { ++reloads; });
  }

  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  int reloads = 0;
};

TEST_F(SettingsPageTest, CancelChangesNothingNotEvenTheFollowLevel) {
  // The store does change to 2 here; only the document must keep its 3.
  SettingsPageOutcome outcome = Run([&] { options.SetFollowLevel(2); }, 0);
  EXPECT_FALSE(outcome.confirmed);
  EXPECT_EQ(document.FollowLevel(), 3);
  EXPECT_EQ(document.GetTopLine(), 40u);
  EXPECT_EQ(reloads, 0);
}

TEST_F(SettingsPageTest, OkWithoutChangesKeepsCaretAndTopLine) {
  SettingsPageOutcome outcome = Run([] {}, 1);
  EXPECT_TRUE(outcome.confirmed);
  EXPECT_FALSE(outcome.view_reset);
  EXPECT_FALSE(outcome.redraw);
  EXPECT_EQ(document.GetTopLine(), 40u);
  EXPECT_EQ(document.CursorColumn(), 7u);
  EXPECT_EQ(document.FollowLevel(), 1);  // always taken from the settings
  EXPECT_EQ(reloads, 1);
}

TEST_F(SettingsPageTest, NarrowerLinesAreCutAndTheViewGoesHome) {
  SettingsPageOutcome outcome = Run([&] { options.SetCellsPerLine(30); }, 1);
  EXPECT_TRUE(outcome.view_reset);
  EXPECT_TRUE(document.marks().width_changed);
  EXPECT_FALSE(document.marks().height_changed);
  EXPECT_EQ(document.body()[10].size(), 30u);
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(document.CursorColumn(), 0u);
  EXPECT_EQ(document.CursorRow(), 1u);
}

TEST_F(SettingsPageTest, ShorterPagesRenormalisePageLines) {
  Run([&] { options.SetLinesPerPage(11); }, 1);
  EXPECT_TRUE(document.marks().height_changed);
  // The expected count takes 10 body lines to a page of 11 and rounds up: 60 lines give 6 page
  // lines, 61 give 7.
  EXPECT_EQ(document.page_lines().size(), (document.body().size() + 9) / 10);
}

TEST_F(SettingsPageTest, DisplayChangesOnlyRedrawAndAMethodChangeReachesTheDocument) {
  // The command compares the stored methods, not the document's, so this test relies on the stored
  // one not being 1 already.
  document.SetInputMethod(2);
  SettingsPageOutcome outcome = Run(
      [&] {
        // Flips the current value, so it is a change whatever the default is.
        options.SetLineNumbers(options.LineNumbers() == 1 ? 0 : 1);
        options.SetKeyInputMethod(1);
      },
      1);
  EXPECT_TRUE(outcome.redraw);
  EXPECT_FALSE(outcome.view_reset);
  EXPECT_EQ(document.InputMethod(), 1);
  EXPECT_EQ(document.GetTopLine(), 40u);
}

}  // namespace
}  // namespace rovo
