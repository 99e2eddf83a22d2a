// The folder dialog, shown without blocking and worked through its lists.
#include "rovo/ui/files/folder_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <filesystem>
#include <fstream>

#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

namespace fs = std::filesystem;

// Works the dialog through its signals: a folder activation, then a drive activation, each checked
// against the label, the file list and the chosen folder.
TEST(FolderDialog, ActivatingFoldersAndDrivesMovesTheChoice) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  fs::path saved = fs::current_path();
  // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and not
  // a pointer to a literal.
  char pattern[] = "/tmp/rovo-folder-dialog-XXXXXX";
  std::string root = mkdtemp(pattern);
  fs::create_directories(root + "/dic");
  std::ofstream(root + "/dic/ROVODIC.EXE") << "x";

  testing::ScriptedMessages messages;
  FolderDialog dialog(messages, root, "ROVODIC*.EXE");
  dialog.show();
  auto* folders = dialog.findChild<QListWidget*>("folderList");
  auto* files = dialog.findChild<QListWidget*>("fileList");
  auto* drives = dialog.findChild<QListWidget*>("driveList");
  auto* label = dialog.findChild<QLabel*>("pathLabel");
  ASSERT_TRUE(folders && files && drives && label);
  EXPECT_EQ(label->text().toStdString(), root);

  QList<QListWidgetItem*> dic = folders->findItems("dic", Qt::MatchExactly);
  ASSERT_EQ(dic.size(), 1);
  // The slots run inside the emit, on the same thread, so the next lines can check the result
  // without an event loop.
  emit folders->itemActivated(dic.front());
  EXPECT_EQ(label->text().toStdString(), root + "/dic");
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), "ROVODIC.EXE");
  // The chosen folder ends in a slash where the label has none; for the drive "/" it stays a
  // single slash.
  EXPECT_EQ(dialog.ChosenFolder(), root + "/dic/");

  ASSERT_GT(drives->count(), 0);
  EXPECT_EQ(drives->item(0)->text(), "/");
  emit drives->itemActivated(drives->item(0));
  EXPECT_EQ(dialog.ChosenFolder(), "/");
  EXPECT_TRUE(messages.shown.empty());

  // The working folder is put back before the tree goes, so the process is not left standing in a
  // removed folder.
  fs::current_path(saved);
  fs::remove_all(root);
}

}  // namespace
}  // namespace rovo::ui
