// The jump and page-delete dialogs: what OK gives for what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "rovo/ui/dialogs/page_delete_dialog.h"
#include "rovo/ui/dialogs/page_jump_dialog.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

// Drives both dialogs without showing them or running an event loop: a case fills the fields, then
// reads the page or calls TryAccept directly. Refusals go to a ScriptedMessages object, where they
// can be counted and their caption read. App must run before a dialog is built, because Qt widgets
// need a QApplication; it is made on the first call and shared by later ones.
QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "rovo_ui_dialogs_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing Qt down after the statics it relies on crashes.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

TEST(JumpDialog, ReadsAnUnsignedNumberOrZero) {
  App();
  struct Case {
    const char* text;
    unsigned page;
  } cases[] = {{"12", 12}, {" 3 ", 3}, {"", 0}, {"-2", 0}, {"+2", 0}, {"2a", 0}, {"abc", 0}};
  // Blanks around a number are accepted, but a sign or a trailing letter turns the whole text into
  // 0, so "+2" gives 0 and not 2.
  for (const Case& c : cases) {
    JumpDialog dialog;
    dialog.field()->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(dialog.Page(), c.page) << c.text;
  }
}

TEST(PageDeleteDialog, OkTakesTheRangeOrStaysOpen) {
  App();
  struct Case {
    const char* name;
    bool all;
    const char* from;
    const char* to;
    std::optional<std::pair<size_t, size_t>> range;
  } cases[] = {
      {"typed range", false, "2", "3", std::pair<size_t, size_t>{2, 3}},
      {"all pages", true, "4", "2", std::pair<size_t, size_t>{1, 5}},
      {"too large becomes the last page", false, "4", "99", std::pair<size_t, size_t>{4, 5}},
      {"to before from stays open", false, "4", "2", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rovo::testing::ScriptedMessages messages;
    PageDeleteDialog dialog({2, 5, 5, false}, messages);
    EXPECT_TRUE(dialog.from_field()->isEnabled());
    dialog.all_box()->setChecked(c.all);
    EXPECT_EQ(dialog.from_field()->isEnabled(), !c.all);
    // setText also works on a disabled field, so the "all pages" case leaves 4 and 2 there. Read
    // as a range they would be refused; the expected 1 to 5 shows that the fields are ignored.
    dialog.from_field()->setText(c.from);
    dialog.to_field()->setText(c.to);
    dialog.TryAccept();
    if (c.range) {
      ASSERT_TRUE(dialog.choice());
      EXPECT_EQ(dialog.choice()->range.from, c.range->first);
      EXPECT_EQ(dialog.choice()->range.to, c.range->second);
      EXPECT_EQ(dialog.choice()->all, c.all);
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
    } else {
      EXPECT_FALSE(dialog.choice());
      // ASSERT ends the test here, so shown[0] is not read from an empty list.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].caption, "ページ範囲入力エラー");
    }
  }
}

}  // namespace
}  // namespace rovo::ui
