// Dialogs 157 and 158: what they show, the "all" box, and what OK gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "rovo/ui/dialogs/page_file_dialog.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

// Checks the page-file dialog in its insert and write-out modes, from what it shows for a request
// to what TryAccept leaves in choice(). Fields are found through accessors or by object name, the
// control number as text. The dialogs are neither shown nor executed, and messages are captured by
// ScriptedMessages instead of opening boxes. App has to be called first in each test so that a
// QApplication exists before the widgets.
QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static because QApplication keeps a reference to argc and uses argv for its whole life.
  static int argc = 1;
  static char name[] = "page_file_dialog_test";
  static char* argv[] = {name, nullptr};
  // Qt allows one application object per process, so an existing one is reused.
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

// Pages 1 to 5 of a 5-page file, to go before page 2; 8 is the highest target page the cases below
// get accepted.
commands::PageFileRequest InsertRequest() {
  return {"other.vka", "book.vka", 1, 5, 5, false, 2, 8};
}

TEST(PageFileDialog, ShowsTheRequestAndNamesEveryField) {
  App();
  rovo::testing::ScriptedMessages messages;
  PageFileDialog dialog(PageFileDialog::kInsert, InsertRequest(), messages);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ファイルの差し込み"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1274")->text(), QStringLiteral("other.vka"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("1275")->text(), QStringLiteral("book.vka"));
  EXPECT_EQ(dialog.from_field()->text(), "1");
  EXPECT_EQ(dialog.to_field()->text(), "5");
  EXPECT_EQ(dialog.before_field()->text(), "2");
  // Screen readers announce the accessible name, so a field added without one fails here, with its
  // object name printed.
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
  }
  dialog.all_box()->setChecked(true);
  EXPECT_FALSE(dialog.from_field()->isEnabled());
  EXPECT_FALSE(dialog.findChild<QLabel*>("1273")->isEnabled());

  PageFileDialog write_out(PageFileDialog::kWriteOut,
                           {"book.vka", "part.vka", 2, 8, 8, true, {}, 8}, messages);
  EXPECT_EQ(write_out.windowTitle(), QStringLiteral("ファイルの書き出し"));
  // Writing out has no target position, so the accessor gives null in this mode and callers must
  // check it.
  EXPECT_EQ(write_out.before_field(), nullptr);
  EXPECT_FALSE(write_out.to_field()->isEnabled());
}

TEST(PageFileDialog, OkGivesTheRangeOrSaysWhatIsWrong) {
  App();
  const struct {
    bool all;
    const char* from;
    const char* to;
    const char* before;
    std::optional<PageRange> range;
    const char* message;
  } cases[] = {
      {false, "2", "3", "4", PageRange{2, 3, 4}, nullptr},
      {true, "9", "1", "0", PageRange{1, 5, 0}, nullptr},
      {false, "0", "99", "8", PageRange{1, 5, 8}, nullptr},
      {false, "4", "2", "1", std::nullopt, "開始ページは終了ページ以下の値にしてください。"},
      {false, "1", "2", "9", std::nullopt, "編集ファイルのページが大きすぎます。"},
  };
  // Range ends are clamped while the target page is not: 0 to 99 becomes 1 to 5, but target 9 is
  // refused. Target 0 passes through unchanged, and the checked box overrides the reversed 9 to 1.
  for (const auto& c : cases) {
    rovo::testing::ScriptedMessages messages;
    PageFileDialog dialog(PageFileDialog::kInsert, InsertRequest(), messages);
    dialog.all_box()->setChecked(c.all);
    dialog.from_field()->setText(c.from);
    dialog.to_field()->setText(c.to);
    dialog.before_field()->setText(c.before);
    dialog.TryAccept();
    // Must stop the test on a mismatch, because the lines below dereference choice().
    ASSERT_EQ(dialog.choice().has_value(), c.range.has_value()) << c.from << "-" << c.to;
    if (c.range) {
      EXPECT_EQ(dialog.choice()->range.from, c.range->from);
      EXPECT_EQ(dialog.choice()->range.to, c.range->to);
      EXPECT_EQ(dialog.choice()->range.before, c.range->before);
      EXPECT_EQ(dialog.choice()->all, c.all);
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].caption, "ページ範囲入力エラー");
    }
  }
}

}  // namespace
}  // namespace rovo::ui
