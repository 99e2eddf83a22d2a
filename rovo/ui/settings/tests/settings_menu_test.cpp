// The settings menu items in the real editor window: the keys assigned in
// the dialog become the chord keys of the user layout at once, and a changed
// page layout reaches the open book.
#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/window_fixture.h"
#include "rovo/ui/settings/settings_menu.h"
#include "rovo/ui/settings/tests/dialog_script.h"

namespace rovo::ui::testing {
namespace {

class SettingsMenuTest : public WindowFixture {
 protected:
  SettingsMenuTest() {
    ServeSettingsMenu(frame());
    frame().activateWindow();
    QApplication::processEvents();
  }

  void Chord(std::initializer_list<Qt::Key> keys) {
    QWidget* client = &frame().client();
    for (Qt::Key key : keys)
      QTest::sendKeyEvent(QTest::Press, client, key, QString(), Qt::NoModifier);
    for (Qt::Key key : keys)
      QTest::sendKeyEvent(QTest::Release, client, key, QString(), Qt::NoModifier);
    QApplication::processEvents();
  }
};

TEST_F(SettingsMenuTest, EveryItemIsServed) {
  for (int id :
       {screen::kMenuSettingsKeys, screen::kMenuSettingsDisplay1, screen::kMenuSettingsDisplay2,
        screen::kMenuSettingsLayout, screen::kMenuSettingsProfile}) {
    ASSERT_NE(frame().MenuAction(id), nullptr) << id;
    EXPECT_TRUE(frame().MenuAction(id)->isEnabled()) << id;
  }
}

TEST_F(SettingsMenuTest, AssignedKeysBecomeTheChordKeysOfTheUserLayout) {
  ShowLines({""});
  frame().document().SetInputMethod(3);  // six-dot kana
  WhenModal([](QWidget* d) {
    Alt(d, 'L'), Choose(d, 6);
    // Dots 1 and 4 on Q and P, which no preset uses.
    Alt(d, '1'), Key(d, Qt::Key_Q);
    Alt(d, '4'), Key(d, Qt::Key_P);
    Key(d, Qt::Key_Return);
  });
  frame().MenuAction(screen::kMenuSettingsKeys)->trigger();
  EXPECT_EQ(frame().options().SixDotKeyLayout(), 6);
  Chord({Qt::Key_Q, Qt::Key_P});  // dots 1 4: the cell "C"
  Chord({Qt::Key_Q, Qt::Key_D});  // dot 2 kept its key: dots 1 2, "B"
  Chord({Qt::Key_F});             // F is no dot any more
  EXPECT_EQ(frame().document().body()[0], "CB");
}

TEST_F(SettingsMenuTest, NarrowerLinesCutTheOpenBookAndCancelLeavesIt) {
  ShowLines({std::string(32, 'A'), std::string(32, 'B')});
  frame().document().SetCaret(5, 1);
  WhenModal([](QWidget* d) { Alt(d, 'C'), Type(d, "20"), Key(d, Qt::Key_Escape); });
  frame().MenuAction(screen::kMenuSettingsLayout)->trigger();
  EXPECT_EQ(frame().document().body()[0].size(), 32u);
  EXPECT_EQ(frame().document().CursorColumn(), 5u);

  WhenModal([](QWidget* d) { Alt(d, 'C'), Type(d, "20"), Key(d, Qt::Key_Return); });
  frame().MenuAction(screen::kMenuSettingsLayout)->trigger();
  EXPECT_EQ(frame().options().CellsPerLine(), 20);
  EXPECT_EQ(frame().document().body()[0], std::string(20, 'A'));
  EXPECT_EQ(frame().document().body()[1], std::string(20, 'B'));
  EXPECT_EQ(frame().document().CursorColumn(), 0u);
}

}  // namespace
}  // namespace rovo::ui::testing
