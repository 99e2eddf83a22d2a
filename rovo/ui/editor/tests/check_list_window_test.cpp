// The check list window over a real editor window: its rows as a screen
// reader gets them, Enter taking the caret to the fault, and the list
// following an edit typed in the editor and F5.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/check_list_window.h"
#include "rovo/ui/editor/tests/window_fixture.h"

namespace rovo::ui::testing {
namespace {

class CheckListWindowTest : public WindowFixture {
 protected:
  CheckListWindowTest() {
    options().SetCellsPerLine(12);
    options().SetLinesPerPage(3);
    options().SetDataCheckLevel(0);
    frame().document().AdoptLayoutFromSettings();
    ShowLines({"  #A", " A", "  #K", "  #B", "ABCDEFGHIJKLMN", "a", "  #C", "  AB", "CD EF"}, true);
    ServeCheckListMenu(frame());
    frame().MenuAction(screen::kMenuToolCheckList)->trigger();
    QApplication::processEvents();
    window_ = frame().findChild<CheckListWindow*>();
  }

  // Reads through the accessibility interface instead of the table items, so the rows come out as
  // a screen reader gets them. Column 3 alone gives the whole sentence, place and fault together.
  std::vector<std::string> ReadRows() {
    std::vector<std::string> rows;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window_->table());
    QAccessibleTableInterface* cells = table->tableInterface();
    for (int r = 0; r < cells->rowCount(); ++r) {
      rows.push_back(cells->cellAt(r, 3)->text(QAccessible::Name).toStdString());
    }
    return rows;
  }

  // Stays null if the menu item opened no window; the first test asserts on this.
  CheckListWindow* window_ = nullptr;
};

TEST_F(CheckListWindowTest, EveryFaultIsARowReadAsOneSentence) {
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(ReadRows(), (std::vector<std::string>{
                            "1ページ 2行 1マス: 1マスだけ字下げされています",
                            "1ページ 3行 3マス: 数符の後が数字ではありません",
                            "2ページ 2行 13マス: 1行のマス数 12 を超えています（14マス）",
                            "2ページ 3行 1マス: 点字に当たらない文字（0x61）があります",
                            "3ページ 2行 5マス: 次の行の最初の語がこの行の終わりに入ります",
                        }));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window_->table());
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "チェックリスト 誤り 5 件");
  EXPECT_EQ(window_->table().item(1, 0)->text().toStdString(), "1");
  EXPECT_EQ(window_->table().item(1, 2)->text().toStdString(), "3");
}

TEST_F(CheckListWindowTest, EnterTakesTheCaretToTheFault) {
  window_->table().setCurrentCell(4, 0);
  QTest::keyClick(&window_->table(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(frame().document().CaretLine(), 7u);
  EXPECT_EQ(frame().document().CursorColumn(), 4u);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(CheckListWindowTest, AFixTypedInTheEditorLeavesTheListAndF5Rechecks) {
  window_->table().setCurrentCell(0, 0);
  QTest::keyClick(&window_->table(), Qt::Key_Enter);
  QApplication::processEvents();
  // The space goes in at the caret, so the rest of the test means nothing unless Enter has put it
  // at the start of " A".
  ASSERT_EQ(frame().document().CaretLine(), 1u);
  ASSERT_EQ(frame().document().CursorColumn(), 0u);
  // A blank typed before " A" makes it "  A".
  QTest::keyClick(&frame().client(), Qt::Key_Space);
  // Keeps the event loop running for 600 ms, so that the list can follow the edit before it is
  // read.
  QTest::qWait(600);
  std::string line;
  frame().document().GetLine(1, line);
  ASSERT_EQ(line, "  A");
  EXPECT_EQ(window_->faults().size(), 4u);
  EXPECT_EQ(ReadRows().front(), "1ページ 3行 3マス: 数符の後が数字ではありません");

  frame().document().body().Set(1, "  #A");  // "  #K" mended behind the list's back
  // A write straight to the body does not reach the list, so the count holds at 4 until F5 checks
  // again.
  EXPECT_EQ(window_->faults().size(), 4u);
  QTest::keyClick(&window_->table(), Qt::Key_F5);
  QApplication::processEvents();
  EXPECT_EQ(window_->faults().size(), 3u);
}

}  // namespace
}  // namespace rovo::ui::testing
