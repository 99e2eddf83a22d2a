// The names the info band gives undone and redone steps.
#include "rovo/core/commands/step_labels.h"

#include <gtest/gtest.h>

#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/menu_ids.h"

namespace rovo::commands {
namespace {

// Deleting a line has the same name whether it came from the command number or from the menu item.
// An id without a step, such as 1, gives an empty text.
TEST(StepLabels, CommandsAndMenuItemsNameTheirSteps) {
  EXPECT_EQ(StepLabelOfCommand(7, 2), "行削除");
  EXPECT_EQ(StepLabelOfCommand(65, 2), "左１削");
  EXPECT_EQ(StepLabelOfMenuItem(screen::kMenuEditDeleteLine), "行削除");
  EXPECT_EQ(StepLabelOfMenuItem(screen::kMenuFileInsert), "ファイル差込");
  EXPECT_EQ(StepLabelOfMenuItem(screen::kMenuEditCentre), "センタリング");
  EXPECT_EQ(StepLabelOfMenuItem(1), "");
}

// The flag is false for undo and true for redo; an empty optional means there was no step to take.
TEST(StepLabels, TheReportSaysWhatWasUndoneOrThatNothingWas) {
  EXPECT_EQ(HistoryReport(false, "行削除"), "元に戻す: 行削除");
  EXPECT_EQ(HistoryReport(true, "入力"), "やり直し: 入力");
  EXPECT_EQ(HistoryReport(false, std::nullopt), "元に戻す操作はありません");
  EXPECT_EQ(HistoryReport(true, std::nullopt), "やり直す操作はありません");
}

TEST(StepLabels, UndoAndRedoAreRowsThatServeTheirMenuItems) {
  const CommandRow* undo = FindCommand(kUndoCommand);
  const CommandRow* redo = FindCommand(kRedoCommand);
  // Stops the test here if either row is missing, since both pointers are followed below.
  ASSERT_TRUE(undo && redo);
  EXPECT_EQ(undo->menu_id, screen::kMenuEditUndo);
  EXPECT_EQ(redo->menu_id, screen::kMenuEditRedo);
  EXPECT_EQ(StepLabelOfCommand(kUndoCommand, 2), "元に戻す");
}

}  // namespace
}  // namespace rovo::commands
