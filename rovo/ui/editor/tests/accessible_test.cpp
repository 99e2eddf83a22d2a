// The client area as Qt's accessibility bridge reads it: the caret line in
// both display forms, the caret offset after typing and
// caret moves, the status as description, caret routing. (The events reach
// no handler on the offscreen platform, which has no accessibility; the
// test under the accessibility bus sees them.)
#include <QAccessible>

#include "rovo/ui/editor/tests/frame_keys_fixture.h"

namespace rovo::ui::testing {
namespace {

class Accessible : public FrameKeys {
 protected:
  QAccessibleInterface* Client() {
    return QAccessible::queryAccessibleInterface(&frame().client());
  }
  QString Read() {
    QAccessibleTextInterface* text = Client()->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
  }
  int Caret() { return Client()->textInterface()->cursorPosition(); }
};

TEST_F(Accessible, TypingReadsTheCaretLineAndMovesTheCaretInBothForms) {
  frame().SetDisplayFormat(1);
  Start(2, {"", "A"});
  ASSERT_NE(Client(), nullptr);
  EXPECT_EQ(Client()->role(), QAccessible::EditableText);
  EXPECT_TRUE(Client()->state().editable);
  Play("k a n a");
  ASSERT_EQ(Line(0), "*K");
  EXPECT_EQ(Read(), QStringLiteral("かな"));
  EXPECT_EQ(Caret(), 2);
  EXPECT_TRUE(Client()->text(QAccessible::Description).contains(QStringLiteral("ローマ字")));

  frame().SetDisplayFormat(0);
  QApplication::processEvents();
  EXPECT_EQ(Read(), QStringLiteral("⠡⠅"));
  Play("Left");
  EXPECT_EQ(Caret(), 1);
  EXPECT_TRUE(
      Client()->text(QAccessible::Description).startsWith(QStringLiteral("1ページ 1行 2マス")));

  // The next line: its own text, the caret at its column.
  Play("Down");
  EXPECT_EQ(Read(), QStringLiteral("⠁"));
}

TEST_F(Accessible, RoutingKeyPlacesTheCaret) {
  Start(2, {"ABCD"});
  Client()->textInterface()->setCursorPosition(1);
  QApplication::processEvents();
  EXPECT_EQ(frame().document().CursorColumn(), 1u);
  EXPECT_EQ(Caret(), 1);
  EXPECT_TRUE(frame().windowTitle().contains(QStringLiteral(" 1: 2")));
}

}  // namespace
}  // namespace rovo::ui::testing
