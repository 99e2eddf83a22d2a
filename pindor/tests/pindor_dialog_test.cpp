// The dialog through the library's C functions, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialog_driver.h"
#include "pindor.h"
#include "tests/support/accessibility_audit.h"

namespace pindor::testing {
namespace {

namespace fs = std::filesystem;

// Each test runs between PindorInitialize and PindorTerminate on a new folder of its own, holding
// one subfolder, one .txt file and three .vka files in mixed case. The lists the tests expect are
// spelled out from exactly these names, so a file added here changes their results. The callbacks
// given to ShowWith work on the open dialog and copy what they see into locals, which are mostly
// checked after it returns.
class PindorDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(PindorInitialize(), nullptr);
    char pattern[] = "/tmp/pindor-test-XXXXXX";
    // mkdtemp fills in the six X's in place, which is why the pattern is a writable array and not
    // a pointer to a literal.
    folder_ = mkdtemp(pattern);
    fs::create_directories(folder_ + "/sub");
    for (const char* name : {"a.txt", "b.vka", "c.VKA", "my book.vka"}) {
      std::ofstream(folder_ + "/" + name) << "x";
    }
    // The list is emptied first so that the VEKA filter becomes its first entry; the filter test
    // expects it at the head of the box and in force when the dialog opens.
    ClearPindorFormFilterList();
    SetPindorFormFilterList("VEKA files (*.VKA)|*.VKA");
    SetPindorFormFolder(folder_.c_str());
  }
  void TearDown() override {
    PindorTerminate();
    fs::remove_all(folder_);
  }
  std::string folder_;
};

// With the entry from SetUp, four filters are set but two are offered, in the order in which each
// first came. The VEKA filter decides the listing: a.txt is left out, c.VKA and b.vka both match
// whatever their case, and the folder sub is listed although it fits no mask.
TEST_F(PindorDialog, EqualFilterEntriesAreOfferedOnceAndTheFirstFilterLists) {
  SetPindorFormFilterList("Text (*.TXT)|*.TXT");
  SetPindorFormFilterList("VEKA files (*.VKA)|*.VKA");
  SetPindorFormFilterList("Text (*.TXT)|*.TXT");
  QStringList offered, listed;
  ShowWith([&](QDialog& dialog) {
    auto& box = Child<QComboBox>(dialog, "fileTypeBox");
    for (int i = 0; i < box.count(); ++i) offered << box.itemText(i);
    listed = ListedNames(dialog);
  });
  EXPECT_EQ(offered, (QStringList{"VEKA files (*.VKA)", "Text (*.TXT)"}));
  EXPECT_EQ(listed, (QStringList{"sub", "b.vka", "c.VKA", "my book.vka"}));
}

TEST_F(PindorDialog, ViewStyleRoundTripsAndFollowsTheViewButtons) {
  SetPindorFormViewStyle(2);
  EXPECT_EQ(GetPindorFormViewStyle(), 2);
  bool list_button_down = false;
  ShowWith([&](QDialog& dialog) {
    list_button_down = Child<QToolButton>(dialog, "viewButton2").isChecked();
    Click(dialog, "viewButton3");
    // Leaving by Cancel is deliberate: the style picked with a view button has to be kept even
    // when no file is chosen.
    Click(dialog, "cancelButton");
  });
  EXPECT_TRUE(list_button_down);
  EXPECT_EQ(GetPindorFormViewStyle(), 3);
  // A style of 4 is not kept but reads back as 0.
  SetPindorFormViewStyle(4);
  EXPECT_EQ(GetPindorFormViewStyle(), 0);
}

TEST_F(PindorDialog, ClosingStoresTheColumnWidthsAsTheUserLeftThem) {
  const std::array<int32_t, 5> stored{150, 60, 90, 110, 40};
  SetPindorFormColumnWidth(stored.data());
  std::array<int, 5> shown{};
  ShowWith([&](QDialog& dialog) {
    QHeaderView* header = Child<QTreeView>(dialog, "fileDetails").header();
    for (int i = 0; i < 5; ++i) shown[i] = header->sectionSize(i);
    // Only column 3 is dragged, from 110 to 201, so the check after closing shows both that the
    // new width is stored and that the other four stay as they were.
    header->resizeSection(3, 201);
    Click(dialog, "cancelButton");
  });
  EXPECT_EQ(shown, (std::array<int, 5>{150, 60, 90, 110, 40}));
  std::array<int32_t, 5> after{};
  GetPindorFormColumnWidth(after.data());
  EXPECT_EQ(after, (std::array<int32_t, 5>{150, 60, 90, 201, 40}));
}

// The typed mask takes the place of the VEKA filter: a.txt appears, the three .vka files go, and
// the folder stays listed.
TEST_F(PindorDialog, OkWithAMaskFiltersTheListAndStaysOpen) {
  bool still_open = false;
  QStringList listed;
  int result = ShowWith([&](QDialog& dialog) {
    TypeFileName(dialog, "*.txt");
    Click(dialog, "okButton");
    // This has to be read before the Cancel click below, which closes the dialog whatever OK did.
    still_open = dialog.isVisible();
    listed = ListedNames(dialog);
    Click(dialog, "cancelButton");
  });
  // The 2 comes from the closing Cancel click; an OK that accepts files gives 1, as the full-path
  // test shows.
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(listed, (QStringList{"sub", "a.txt"}));
}

TEST_F(PindorDialog, EveryControlIsNamedForScreenReadersAndOkIsTheDefault) {
  // Opening several files, saving one; and the folder-create dialog.
  for (int mode : {0, 1}) {
    SetPindorFormSelectMode(mode);
    // Mode 0 runs with multi-select on and mode 1 with it off, so the two passes audit the dialog
    // in both set-ups.
    SetPindorFormMultiSelect(mode == 0);
    // The starting text makes the check below fail if the folder-create dialog never opens, as an
    // empty string would pass unnoticed.
    std::string faults, create_faults = "not shown";
    QString default_button, create_default;
    ShowWith([&](QDialog& dialog) {
      faults = rovo::testing::AccessibilityFaultText(&dialog);
      default_button = rovo::testing::DefaultButtonText(&dialog);
      // The handler is registered before the click that opens the folder-create dialog, so that it
      // is in place when that dialog appears.
      OnModal("folderCreateDialog", [&](QDialog& ask) {
        create_faults = rovo::testing::AccessibilityFaultText(&ask);
        create_default = rovo::testing::DefaultButtonText(&ask);
        ask.reject();
      });
      Click(dialog, "createFolderButton");
      Click(dialog, "cancelButton");
    });
    EXPECT_EQ(faults, "") << "mode " << mode;
    EXPECT_EQ(default_button, "OK") << "mode " << mode;
    EXPECT_EQ(create_faults, "");
    EXPECT_EQ(create_default, "OK");
  }
}

TEST_F(PindorDialog, EmptyFileNameAsksForAFile) {
  QString notice;
  bool still_open = false;
  ShowWith([&](QDialog& dialog) {
    // The answer is arranged before the click, since the message comes up as a result of it.
    AnswerNextMessage(&notice, QMessageBox::Ok);
    Click(dialog, "okButton");
    still_open = dialog.isVisible();
  });
  EXPECT_EQ(notice, QString::fromUtf8("ファイルを選択してください。"));
  EXPECT_TRUE(still_open);
}

// Names typed without a folder come back with the current folder in front. The name with a blank
// is quoted, as the field separates names by commas and blanks need quotes.
TEST_F(PindorDialog, OkGivesFullPathsAndTheFolderCancelClearsThem) {
  ASSERT_EQ(ShowWith([&](QDialog& dialog) {
              TypeFileName(dialog, "b.vka,\"my book.vka\"");
              Click(dialog, "okButton");
            }),
            1);
  ASSERT_EQ(GetPindorFormSelectFileCount(), 2);
  char path[PINDOR_PATH_BUFFER];
  // Files are counted from 0, so index 1 is the second name typed, and its quotes are gone from
  // the path.
  GetPindorFormSelectFile(path, 1);
  EXPECT_EQ(std::string(path), folder_ + "/my book.vka");
  GetPindorFormFolder(path);
  EXPECT_EQ(std::string(path), folder_);

  // Showing the dialog again and cancelling drops the two files accepted before, so a caller can't
  // mistake them for a new choice.
  EXPECT_EQ(ShowWith([&](QDialog& dialog) { Click(dialog, "cancelButton"); }), 2);
  EXPECT_EQ(GetPindorFormSelectFileCount(), 0);
}

TEST_F(PindorDialog, SelectAllShowsOnlyWithMultiSelectAndFillsTheFileName) {
  SetPindorFormMultiSelect(0);
  bool visible_single = true;
  ShowWith([&](QDialog& dialog) {
    visible_single = Child<QPushButton>(dialog, "selectAllButton").isVisible();
  });
  EXPECT_FALSE(visible_single);

  SetPindorFormMultiSelect(1);
  bool visible_multi = false;
  QString field;
  ShowWith([&](QDialog& dialog) {
    visible_multi = Child<QPushButton>(dialog, "selectAllButton").isVisible();
    Click(dialog, "selectAllButton");
    field = FileNameField(dialog);
    Click(dialog, "okButton");
  });
  EXPECT_TRUE(visible_multi);
  QString f = QString::fromStdString(folder_);
  // The field holds full paths, and only the one with a blank is quoted. The subfolder and the
  // filtered-out a.txt are not taken, which leaves three files.
  EXPECT_EQ(field, f + "/b.vka," + f + "/c.VKA,\"" + f + "/my book.vka\"");
  EXPECT_EQ(GetPindorFormSelectFileCount(), 3);
}

TEST_F(PindorDialog, SaveModeResetsTheNameWhenTheFolderChanges) {
  SetPindorFormSelectMode(1);
  SetPindorFormMultiSelect(0);
  SetPindorFormFileName("/elsewhere/draft.vka");
  QString after_up;
  ShowWith([&](QDialog& dialog) {
    TypeFileName(dialog, "typed.vka");
    Click(dialog, "upButton");
    after_up = FileNameField(dialog);
  });
  // The field still shows the name typed last, without a folder, after moving up; the preset
  // draft.vka does not come back.
  EXPECT_EQ(after_up, "typed.vka");
  EXPECT_EQ(GetPindorFormSelectMode(), 1);
}

TEST_F(PindorDialog, CreatingAnExistingFolderWarnsAndRetries) {
  QString warning;
  ShowWith([&](QDialog& dialog) {
    // First name exists: warning, Retry; second name is new.
    OnModal("folderCreateDialog", [&](QDialog& ask) {
      Child<QLineEdit>(ask, "folderNameEdit").setText("sub");
      // The handlers nest in the order the windows appear: create dialog, warning, create dialog
      // again. Both create dialogs go by the same object name, so the second handler is set only
      // while the warning is being answered.
      AnswerNextMessage(&warning, QMessageBox::Retry, [] {
        OnModal("folderCreateDialog", [](QDialog& again) {
          Child<QLineEdit>(again, "folderNameEdit").setText("新しいフォルダ");
          again.accept();
        });
      });
      ask.accept();
    });
    Click(dialog, "createFolderButton");
  });
  EXPECT_EQ(warning, QString::fromStdString(folder_ + "/sub\n") +
                         QString::fromUtf8("同じ名前のフォルダは作成できません"));
  EXPECT_TRUE(fs::is_directory(folder_ + "/新しいフォルダ"));
}

TEST_F(PindorDialog, TrashMovesTheSelectedEntriesToTheDesktopTrash) {
  std::string data_home = folder_ + "/sub";
  // The desktop trash lies under XDG_DATA_HOME, so pointing it into the test folder keeps the
  // user's own trash out of the test and lets TearDown remove what was trashed.
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  QString question;
  ShowWith([&](QDialog& dialog) {
    // Some text must stand in the field beforehand, or the check that trashing empties it would
    // prove nothing.
    TypeFileName(dialog, "something");
    auto& view = Child<QTreeView>(dialog, "fileDetails");
    QModelIndex b = view.model()->index(1, 0);  // b.vka, after the folder
    view.selectionModel()->select(b,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    AnswerNextMessage(&question, QMessageBox::Yes);
    Click(dialog, "trashButton");
    EXPECT_TRUE(FileNameField(dialog).isEmpty());
  });
  EXPECT_FALSE(question.isEmpty());
  EXPECT_FALSE(fs::exists(folder_ + "/b.vka"));
  EXPECT_TRUE(fs::exists(data_home + "/Trash/files/b.vka"));
}

// The record is a flat byte block: three 4-byte numbers at 0, 4 and 8, the font name from 12, and
// the style at 276. It starts zeroed and is compared whole, so the bytes behind the name have to
// come back unchanged too.
TEST_F(PindorDialog, FontRecordAndFormPositionRoundTrip) {
  std::array<unsigned char, PINDOR_FONT_RECORD_SIZE> record{};
  int32_t charset = 128, colour = 0x0000FF, height = -19, style = 1 | 2;
  std::memcpy(&record[0], &charset, 4);
  std::memcpy(&record[4], &colour, 4);
  std::memcpy(&record[8], &height, 4);
  std::strcpy(reinterpret_cast<char*>(&record[12]), "DejaVu Sans");
  std::memcpy(&record[276], &style, 4);
  SetPindorFormFontRec(record.data());
  std::array<unsigned char, PINDOR_FONT_RECORD_SIZE> back{};
  GetPindorFormFontRec(back.data());
  EXPECT_EQ(back, record);

  SetPindorFormFormPos(40, 30, 700, 450);
  int32_t l = 0, t = 0, w = 0, h = 0;
  GetPindorFormFormPos(&l, &t, &w, &h);
  EXPECT_EQ((std::array<int32_t, 4>{l, t, w, h}), (std::array<int32_t, 4>{40, 30, 700, 450}));
  SetPindorFormFormPos(0, 0, 0, 0);  // nothing stored yet: keeps the size
  GetPindorFormFormPos(&l, &t, &w, &h);
  EXPECT_EQ(w, 700);
}

}  // namespace
}  // namespace pindor::testing
