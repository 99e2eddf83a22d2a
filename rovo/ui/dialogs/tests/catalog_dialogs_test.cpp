// Dialog 147 on its own: folder changes by the location field and the folder
// list, the "*.vka" list, and what cannot be listed or read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <fstream>

#include "rovo/core/document/vka_format.h"
#include "rovo/ui/dialogs/catalog_dialogs.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "catalog_dialogs_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

void Book(const std::string& path, const std::string& title) {
  CatalogRecord record;
  record.fields[CatalogRecord::kTitle] = title;
  std::ofstream(path, std::ios::binary)
      << BuildVkaHeader(PackCatalog(record), 1, {8, 3}) << "A\r\n";
}

void PressReturn(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

TEST(CatalogCopyDialog, FoldersFilesAndTheShownCatalog) {
  App();
  rovo::testing::Sandbox sandbox;
  std::filesystem::create_directories(sandbox.File("books/sub"));
  Book(sandbox.File("books/one.vka"), "ONE");
  Book(sandbox.File("books/TWO.VKA"), "TWO");
  std::ofstream(sandbox.File("books/notes.txt")) << "x";
  Book(sandbox.File("books/sub/three.vka"), "THREE");
  QDir::setCurrent(QString::fromStdString(sandbox.File("books")));
  rovo::testing::ScriptedMessages messages;
  CatalogCopyDialog dialog(messages, nullptr);
  dialog.show();

  QStringList files;
  for (int i = 0; i < dialog.files()->count(); ++i) files << dialog.files()->item(i)->text();
  EXPECT_EQ(files, (QStringList{"TWO.VKA", "one.vka"}));
  // The file list has the focus: its first file is shown at once.
  EXPECT_EQ(dialog.shown(CatalogRecord::kTitle)->text(), "TWO");
  dialog.files()->setCurrentRow(1);
  EXPECT_EQ(dialog.shown(CatalogRecord::kTitle)->text(), "ONE");
  ASSERT_TRUE(dialog.block());
  EXPECT_EQ(dialog.block()->size(), kCatalogBlockSize);

  // Return in the location field changes the folder and leaves the dialog open.
  dialog.location()->setFocus();
  dialog.location()->setText(QString::fromStdString(sandbox.File("books/sub")));
  PressReturn(dialog.location());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QDir::currentPath().toStdString(), sandbox.File("books/sub"));
  ASSERT_EQ(dialog.files()->count(), 1);
  EXPECT_EQ(dialog.files()->item(0)->text(), "three.vka");

  // A folder that is not there is refused with the message.
  dialog.location()->setText("/no/such/folder");
  PressReturn(dialog.location());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "該当ファイルまたはディレクトリがありません。");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
  EXPECT_EQ(dialog.location()->text().toStdString(), sandbox.File("books/sub"));

  // A file that cannot be read is reported; the shown catalog stays.
  dialog.SelectFile("gone.vka");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[1].text.find("gone.vka\n\r"), std::string::npos);
  EXPECT_EQ(dialog.shown(CatalogRecord::kTitle)->text(), "ONE");
}

}  // namespace
}  // namespace rovo::ui
