// SelectFiles with the real dialog and a private settings store.
#include "rovo/ui/files/select_files.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <cstring>
#include <fstream>

#include "dialog_driver.h"
#include "pindor.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

using pindor::testing::Child;
using pindor::testing::Click;
using pindor::testing::FileNameField;
using pindor::testing::TypeFileName;

// Gives each test a started Pindor library, its own option store and a folder with two books. The
// dialog functions need PindorInitialize first, and TearDown pairs it with PindorTerminate.
class SelectFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(PindorInitialize(), nullptr);
    options_.Initialise("/usr/bin/rovo");
    std::ofstream(sandbox_.File("book.vka")) << "x";
    std::ofstream(sandbox_.File("notes.vka")) << "x";
  }
  void TearDown() override { PindorTerminate(); }

  testing::Sandbox sandbox_;
  OptionStore options_;
};

// Stores a known layout, changes view, column and folder in the dialog, then cancels. The new view
// and column width must be stored although SelectFiles returns false.
TEST_F(SelectFilesTest, CancelStillStoresTheLayoutTheUserLeft) {
  options_.SetPindorFormPos({40, 30, 760, 470});
  options_.SetPindorTreeViewWidth(150);
  options_.SetPindorViewStyle(1);
  std::array<int32_t, 5> widths{150, 60, 90, 110, 40};
  std::array<uint8_t, 20> block;
  // The store keeps the five column widths as one block of 20 bytes, five times four.
  std::memcpy(block.data(), widths.data(), 20);
  options_.SetPindorColumnWidths(block);

  QString title, field;
  int filters = 0;
  bool small_icons = false;
  // SelectFiles blocks while the dialog is open, so this runs from the dialog's event loop. What
  // it reads is kept in outer variables and compared after the dialog has closed.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    field = FileNameField(*dialog);
    filters = Child<QComboBox>(*dialog, "fileTypeBox").count();
    small_icons = Child<QAbstractButton>(*dialog, "viewButton1").isChecked();
    Click(*dialog, "viewButton3");
    Child<QTreeView>(*dialog, "fileDetails").header()->resizeSection(0, 222);
    Click(*dialog, "upButton");
    Click(*dialog, "cancelButton");
  });
  EXPECT_FALSE(SelectFiles(kSelectKanaExport, sandbox_.File("book.vka"), options_));

  EXPECT_EQ(title, QString::fromUtf8("かな書き出し"));
  // The export mode offers the book's name with another extension: "book.vka" becomes "book.TXT".
  EXPECT_EQ(field, "book.TXT");
  EXPECT_EQ(filters, 3);
  EXPECT_TRUE(small_icons);
  EXPECT_EQ(options_.PindorViewStyle(), 3);
  std::array<uint8_t, 20> stored = options_.PindorColumnWidths();
  std::memcpy(widths.data(), stored.data(), 20);
  // Only the first column was dragged, from 150 to 222; the other four must return unchanged.
  EXPECT_EQ(widths, (std::array<int32_t, 5>{222, 60, 90, 110, 40}));
  EXPECT_EQ(options_.PindorFormPos(), (std::array<int32_t, 4>{40, 30, 760, 470}));
  // The up button had moved the dialog to the parent, yet the stored folder is still the one that
  // SelectFiles set.
  EXPECT_EQ(options_.DataFolder(), sandbox_.root() + "/files");  // Cancel: the folder last set
  std::array<uint8_t, 280> font = options_.PindorFontRecord();
  EXPECT_NE(font[12], 0);  // a face name was stored
}

TEST_F(SelectFilesTest, OpeningChoosesSeveralFilesAndRemembersTheFolder) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Click(*dialog, "selectAllButton");
    Click(*dialog, "okButton");
  });
  // The path names a folder and no file, so the dialog starts there and select-all finds exactly
  // the two books from SetUp.
  ASSERT_TRUE(SelectFiles(kSelectOpen, sandbox_.File(""), options_));
  EXPECT_EQ(SelectedFiles(),
            (std::vector<std::string>{sandbox_.File("book.vka"), sandbox_.File("notes.vka")}));
  EXPECT_EQ(options_.DataFolder(), sandbox_.root() + "/files");
}

TEST_F(SelectFilesTest, SavingOffersOneNameWithoutSelectAll) {
  // Starts as true so that the test fails if the timer never ran.
  bool select_all_visible = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Read while the dialog is open, since a closed dialog's buttons all count as invisible.
    select_all_visible = Child<QAbstractButton>(*dialog, "selectAllButton").isVisible();
    TypeFileName(*dialog, "copy.vka");
    Click(*dialog, "okButton");
  });
  ASSERT_TRUE(SelectFiles(kSelectSave, sandbox_.File("book.vka"), options_));
  EXPECT_FALSE(select_all_visible);
  // Only "copy.vka" was typed; it comes back as a full path in the folder of the initial file.
  EXPECT_EQ(SelectedFiles(), std::vector<std::string>{sandbox_.File("copy.vka")});
}

}  // namespace
}  // namespace rovo::ui
