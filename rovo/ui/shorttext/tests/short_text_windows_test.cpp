// The short-text windows beside a real editor window: the main menu shows
// them, a recall goes in at the editor's caret, NONCONVERT with a key recalls
// while typing, and the registration window draws its list.
#include "rovo/ui/shorttext/short_text_windows.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "rovo/core/keys/virtual_keys.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/window_fixture.h"
#include "rovo/ui/shorttext/short_text_window.h"
#include "tests/support/accessibility_audit.h"

namespace rovo::ui::testing {
namespace {

// QTest knows no NONCONVERT key: the events go in as the platform sends them.
void NonConvert(QWidget* target, bool down) {
  QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Muhenkan, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class ShortTexts : public WindowFixture {
 protected:
  ShortTexts() : windows_(frame()) {
    ShowLines({"XY"});
    frame().document().SetInputMethod(2);
    frame().document().SetCaret(1, 0);
    windows_.store().SetValueAt(1, "@*");  // ｱ: きゃ
  }
  std::string Line() {
    std::string line;
    frame().document().GetLine(0, line);
    return line;
  }
  ShortTextWindows windows_;
};

TEST_F(ShortTexts, MenuItemsShowTheWindowsWithTheFileInTheTitle) {
  QAction* reg = frame().MenuAction(screen::kMenuToolRegisterShortText);
  ASSERT_TRUE(reg && reg->isEnabled());
  reg->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(windows_.registration().isVisible());
  EXPECT_FALSE(windows_.recall().isVisible());
  const std::string file = sandbox_.root() + "/config/rovo/rovo.qpn";
  EXPECT_EQ(windows_.registration().windowTitle().toStdString(), "短文登録 " + file);
  frame().MenuAction(screen::kMenuToolRecallShortText)->trigger();
  EXPECT_TRUE(windows_.recall().isVisible());
  EXPECT_EQ(windows_.recall().windowTitle().toStdString(), "短文呼出 " + file);
  windows_.recall().RunMenuCommand(screen::kMenuShortTextClose);
  EXPECT_FALSE(windows_.recall().isVisible());

  // The list as drawn: one screenshot for a person to look at.
  windows_.registration().view().KeyDown(keys::kVkDown, false, false);
  QImage shot = windows_.registration().client().grab().toImage();
  QDir().mkpath(ROVO_SCREENSHOT_DIR);
  shot.save(QString(ROVO_SCREENSHOT_DIR) + "/registration.png");
  EXPECT_GT(shot.height(), 19 * DisplayListPainter().measures().h);
}

TEST_F(ShortTexts, WindowsAreReadByScreenReaders) {
  ASSERT_TRUE(windows_.store().SaveFile());  // an active window reads the file again
  for (ShortTextWindow* window : {&windows_.registration(), &windows_.recall()}) {
    window->ShowActive();
    window->view().KeyDown(keys::kVkDown, false, false);
    QApplication::processEvents();
    EXPECT_EQ(rovo::testing::AccessibilityFaultText(window), "");
    // The selected entry: its key and its kana.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window->client())
                  ->text(QAccessible::Description)
                  .toStdString(),
              "ｱ ：きゃ");
  }
}

TEST_F(ShortTexts, RecallFromTheListGoesInAtTheCaret) {
  ShortTextView& recall = windows_.recall().view();
  recall.KeyDown(keys::kVkDown, false, false);
  recall.KeyDown(keys::kVkReturn, false, false);
  EXPECT_EQ(Line(), "X@*Y");
  EXPECT_EQ(frame().document().CursorColumn(), 3u);
  EXPECT_TRUE(frame().document().marks().modified);
}

TEST_F(ShortTexts, NonConvertWithAKeyRecallsWhileTyping) {
  QWidget* client = &frame().client();
  NonConvert(client, true);
  QTest::keyClick(client, Qt::Key_A, Qt::NoModifier);
  NonConvert(client, false);
  EXPECT_EQ(Line(), "X@*Y");
  // Without NONCONVERT the key types its own cell.
  QTest::keyClick(client, Qt::Key_A, Qt::NoModifier);
  EXPECT_EQ(Line(), "X@*AY");
  // A key with nothing registered inserts nothing.
  NonConvert(client, true);
  QTest::keyClick(client, Qt::Key_I, Qt::NoModifier);
  NonConvert(client, false);
  EXPECT_EQ(Line(), "X@*AY");
}

}  // namespace
}  // namespace rovo::ui::testing
