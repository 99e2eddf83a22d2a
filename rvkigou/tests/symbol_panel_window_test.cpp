// The panel's window offscreen: where it shows, the size buttons, and
// keyboard use with the screen reader's names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "protocols/editor_window.h"
#include "rvkigou/core/symbol_typist.h"
#include "rvkigou/ui/symbol_panel_window.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"

namespace rvkigou {
namespace {

using protocols::editor_window::kCharacterMessage;
using protocols::editor_window::kKeyDownMessage;
using rovo::testing::Sandbox;

// Stands in for the editor. Characters and key codes go into one string, the codes in angle
// brackets, so a test can check both the kind of message and the order.
struct Recorder : EditorLink {
  void PostToEditor(uint32_t message, uint64_t wparam, int64_t) override {
    if (message == kCharacterMessage) typed += static_cast<char>(wparam);
    if (message == kKeyDownMessage) typed += "<" + std::to_string(wparam) + ">";
  }
  void BringEditorToTop() override { ++raised; }
  std::string typed;
  int raised = 0;
};

QApplication& App() {
  // QApplication keeps references to argc and argv, so they are static like the application
  // itself. It is made once for all tests and is not deleted.
  static int argc = 1;
  static char name[] = "rvkigou_window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// `ini_path` is built from `sandbox`, so `sandbox` must stay declared before it. The constructor
// makes the application, which Qt needs before the first widget.
class FormTest : public ::testing::Test {
 protected:
  FormTest() { App(); }
  std::unique_ptr<TForm1> Open() {
    // Each call reads the same ini path, so a second form in one test starts from what the first
    // one stored. Processing events afterwards lets the window settle before a test looks at it.
    auto form = std::make_unique<TForm1>(editor, std::make_unique<TRovoKigouIni>(ini_path));
    form->show();
    QApplication::processEvents();
    return form;
  }
  Sandbox sandbox;
  std::string ini_path = sandbox.File("ROVO.INI");
  Recorder editor;
};

TEST_F(FormTest, FirstStartShowsTheLargePanelAtItsDefaultPlace) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("記号一覧"));
  EXPECT_FALSE(form->small_shown());
  EXPECT_TRUE(form->large_panel()->isVisible());
  EXPECT_FALSE(form->small_panel()->isVisible());
  // The order is top, left, height, width.
  EXPECT_EQ(form->CurrentPlacement(), (Placement{75, 573, 615, 450}));
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(form.get()), "");
}

TEST_F(FormTest, SizeButtonsSwapPlacesAndAMovedSmallPanelReopensThere) {
  {
    auto form = Open();
    // move() takes x before y, so this is top 80 and left 120 in the placement expected below.
    form->move(120, 80);
    QApplication::processEvents();
    form->Button("Button3")->click();  // 小さく表示
    EXPECT_TRUE(form->small_panel()->isVisible());
    // The small panel has not been moved yet, so it opens at its default and not where the large
    // one stood.
    EXPECT_EQ(form->CurrentPlacement(), kDefaultSmall);
    form->Button("Button2")->click();  // 大きく表示: back where it was
    EXPECT_EQ(form->CurrentPlacement(), (Placement{80, 120, 615, 450}));
    form->Button("Button3")->click();
    form->move(300, 200);
    QApplication::processEvents();
    form->close();
  }
  // The inner block has destroyed the first form and its settings object by now, so the place can
  // only come from the ini file.
  auto again = Open();
  EXPECT_TRUE(again->small_shown());
  EXPECT_EQ(again->CurrentPlacement(), (Placement{200, 300, 521, 381}));
}

TEST_F(FormTest, NarrowerThanThePanelShowsTheHorizontalScrollBar) {
  auto form = Open();
  // 300 is too narrow for the large panel while the height stays enough, so just the horizontal
  // bar appears; at 450 it goes again.
  form->resize(300, 615);
  QApplication::processEvents();
  EXPECT_EQ(form->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  form->resize(450, 615);
  QApplication::processEvents();
  EXPECT_EQ(form->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(FormTest, KeyboardReachesEveryGroupAndTypesWithEnterAndSpace) {
  auto form = Open();
  form->activateWindow();
  // The top left button of the top left group comes first.
  QAbstractButton* first = form->Button("btnKuten");
  ASSERT_TRUE(first);
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(first->accessibleName(), QString::fromUtf8("句点(。)"));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), form->Button("btnGimonfu"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(editor.typed, "?");
  EXPECT_EQ(editor.raised, 1);

  // Tab leaves the group from whichever button has the focus and lands on the first button of the
  // next group.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the dots, top right
  EXPECT_EQ(QApplication::focusWidget(), form->Button("btn1noten"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Button("btnClose"));
  // From the close button, stop 2, the three steps go to 1, to 0 and round to 14, the size button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // wraps to the last
  EXPECT_EQ(QApplication::focusWidget(), form->Button("Button3"));

  // Tab visits every group of the shown panel and comes back.
  QWidget* start = QApplication::focusWidget();
  int stops = 0;
  do {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The limit of 50 ends the loop if Tab never comes back to the start.
    ++stops;
  } while (QApplication::focusWidget() != start && stops < 50);
  EXPECT_EQ(stops, 15);  // 13 groups and the two command buttons

  editor.typed.clear();
  form->Button("Button3")->click();
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(form.get()), "") << "small panel";
  QAbstractButton* small_dots = form->Button("SpeedButton45");
  small_dots->setFocus();
  // Space is not handled by the form's event filter; it reaches the button, which clicks by
  // itself. This symbol goes out as two key-down messages, hence two codes in brackets.
  QTest::keyClick(small_dots, Qt::Key_Space);
  EXPECT_EQ(editor.typed, "<192><49>");
}

// The arrows go to the neighbour on screen; after Space the editor has the
// focus, and the editor's command brings the panel back on the symbol used,
// even when the focus had moved on before the panel was left.
TEST_F(FormTest, ArrowsFollowTheScreenAndThePanelComesBackOnTheSymbolUsed) {
  auto form = Open();
  form->activateWindow();
  // Each step starts from the button the step before reached. The last three go up from btnTensen
  // and down again, so the walk ends on it.
  const std::pair<Qt::Key, const char*> walk[] = {
      {Qt::Key_Right, "btnGimonfu"}, {Qt::Key_Right, "btnKantanfu"}, {Qt::Key_Right, "btnToten"},
      {Qt::Key_Down, "btnHasen"},    {Qt::Key_Left, "btnTensen"},    {Qt::Key_Up, "btnKantanfu"},
      {Qt::Key_Down, "btnTensen"},
  };
  for (const auto& [key, name] : walk) {
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(QApplication::focusWidget(), form->Button(name)) << name;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // 点線
  EXPECT_EQ(editor.typed, "<192><190>");
  EXPECT_EQ(editor.raised, 1);
  // Moves the focus without pressing anything, so the symbol used last is still btnTensen.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

  QWidget editor_window;
  editor_window.show();
  editor_window.activateWindow();
  QApplication::processEvents();
  // The focus is put back on a change of activation, so the rest proves nothing unless the form
  // has really lost it.
  ASSERT_FALSE(form->isActiveWindow());
  form->ComeToFront();
  QApplication::processEvents();
  EXPECT_TRUE(form->isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), form->Button("btnTensen"));
}

}  // namespace
}  // namespace rvkigou
