// The menu bar from the keyboard and its state: Alt and the mnemonics, items
// enabled whenever their command is served, the rules that grey items, the
// recent files, and the function-key bands following the modifier keys at
// the key event itself; the notice dialog and Qt's own texts in Japanese.
#include <QApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/qt/qt_translations.h"
#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/function_keys.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/window_fixture.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui::testing {
namespace {

class FrameMenus : public WindowFixture {
 protected:
  // Qt matches menu mnemonics only in the active window, so the frame is activated and the events
  // handled before a test sends keys.
  FrameMenus() {
    frame().activateWindow();
    QApplication::processEvents();
  }
  // Menus are found by their place in the bar, so inserting one shifts the numbers used in these
  // tests.
  QMenu* Menu(int position) { return frame().menuBar()->actions()[position]->menu(); }
  bool Open(QMenu* menu) { return menu->isVisible(); }
  // Leaves no menu open, since an open popup would take the keys of the next step.
  void CloseMenus() {
    for (QAction* a : frame().menuBar()->actions()) a->menu()->hide();
    QApplication::processEvents();
  }
};

TEST_F(FrameMenus, AltWithAFreeLetterOpensItsMenuAndAltAloneTheMenuBar) {
  struct Case {
    Qt::Key key;
    int position;
  } cases[] = {{Qt::Key_F, 0},
               {Qt::Key_E, 1},
               {Qt::Key_W, 7},
               // Alt+P's only binding is a notice: the page menu opens instead.
               {Qt::Key_P, 3}};
  for (const Case& c : cases) {
    QTest::keyClick(&frame().client(), c.key, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(Open(Menu(c.position))) << c.position;
    CloseMenus();
  }
  // Alt pressed and released alone.
  QTest::keyPress(&frame().client(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(&frame().client(), Qt::Key_Alt, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(frame().menuBar()->activeAction(), frame().menuBar()->actions().front());
  CloseMenus();
  // Alt with a letter the Alt table binds runs the command, no menu.
  ShowLines({"AB"});
  std::vector<int> ran;
  frame().commands().SetCommandObserver([&](int n) { ran.push_back(n); });
  QTest::keyClick(&frame().client(), Qt::Key_C, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(ran, std::vector<int>{81});
  for (QAction* a : frame().menuBar()->actions()) EXPECT_FALSE(Open(a->menu()));
}

// Escape closes the menu and gives the keys back to the book at once:
// nothing waits in the menu bar or in the editor's key sequences.
TEST_F(FrameMenus, EscapeFromAMenuGivesTheKeysBackToTheBook) {
  const auto alt_alone = [this] {
    QTest::keyPress(&frame().client(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&frame().client(), Qt::Key_Alt, Qt::AltModifier);
  };
  const struct Case {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"Alt+E", [this] { QTest::keyClick(&frame().client(), Qt::Key_E, Qt::AltModifier); }},
      {"Alt+V", [this] { QTest::keyClick(&frame().client(), Qt::Key_V, Qt::AltModifier); }},
      {"Alt alone", alt_alone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowLines({"ABCDEFG"});
    frame().document().SetCaret(0, 0);
    c.open();
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &frame().client());
    EXPECT_EQ(frame().commands().dispatcher().pending_prefix(), 0);
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(frame().document().CursorColumn(), 4u);
  }
}

TEST_F(FrameMenus, ItemsOfServedCommandsAreEnabledAndRunThem) {
  ShowLines({"AB", "CD"});
  options().SetPageLineProcessing(1);  // else the page-delete item is greyed
  frame().RefreshMenus();
  for (const commands::CommandRow& row : commands::CommandRows()) {
    if (!row.run || row.menu_id == 0) continue;
    ASSERT_NE(frame().MenuAction(row.menu_id), nullptr) << row.number;
    EXPECT_TRUE(frame().MenuAction(row.menu_id)->isEnabled()) << row.menu_id;
  }
  frame().MenuAction(screen::kMenuEditInsertLine)->trigger();  // one line inserted
  EXPECT_EQ(frame().document().LineCount(), 3u);
}

TEST_F(FrameMenus, MenuStateRulesGreyItemsWhenAMenuOpens) {
  options().SetPageLineProcessing(0);
  emit Menu(3)->aboutToShow();
  EXPECT_FALSE(frame().MenuAction(screen::kMenuPageDelete)->isEnabled());
  options().SetPageLineProcessing(1);
  emit Menu(3)->aboutToShow();
  EXPECT_TRUE(frame().MenuAction(screen::kMenuPageDelete)->isEnabled());

  // The print item needs a handler and the printing program beside the editor.
  frame().SetCommandHandler(screen::kMenuFilePrint, [] {});
  const std::string printer = ProgramFolder() + "rorerev";
  emit Menu(0)->aboutToShow();
  EXPECT_EQ(frame().MenuAction(screen::kMenuFilePrint)->isEnabled(),
            std::filesystem::exists(printer));
}

TEST_F(FrameMenus, RecentFilesFollowTheFileMenuUpToTheFirstEmptyEntry) {
  RecentFileList recent;
  ASSERT_TRUE(recent.Open(options()));
  recent.PushRecentFile("/books/b & c.vka");
  recent.PushRecentFile("/books/a.vka");
  // The window's own list was not opened (it stays out of the shared lists).
  EditorFrame listed(EditorFrame::Setup{true});
  QMenu* file = listed.menuBar()->actions()[0]->menu();
  emit file->aboutToShow();
  EXPECT_EQ(listed.MenuAction(screen::kMenuFileFirstRecent)->text(),
            QStringLiteral("/books/a.vka"));
  EXPECT_TRUE(listed.MenuAction(screen::kMenuFileFirstRecent)->isVisible());
  EXPECT_EQ(listed.MenuAction(screen::kMenuFileFirstRecent + 1)->text(),
            QStringLiteral("/books/b && c.vka"));
  EXPECT_FALSE(listed.MenuAction(screen::kMenuFileFirstRecent + 2)->isVisible());
  EXPECT_FALSE(listed.MenuAction(screen::kMenuFileFirstRecent + 3)->isVisible());
  const QList<QAction*> items = file->actions();
  const qsizetype first = items.indexOf(listed.MenuAction(screen::kMenuFileFirstRecent));
  ASSERT_GT(first, 0);
  EXPECT_TRUE(items[first - 1]->isSeparator());
  EXPECT_TRUE(items[first - 1]->isVisible());
}

// Events are sent directly and the band is read right after each one, with no event loop in
// between, so the text must change inside the key handler itself.
TEST_F(FrameMenus, FunctionKeyBandsFollowShiftAndCtrlAtTheKeyEvent) {
  // Draws the window once so that the band has its plain text to compare with.
  frame().Repaint();
  const std::u16string plain = frame().screen().band_text(1);
  // As on X11, a modifier key's own press does not carry its modifier yet,
  // and its release still does.
  QKeyEvent shift_down(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(&frame().client(), &shift_down);
  const std::u16string shifted = frame().screen().band_text(1);
  EXPECT_NE(shifted, plain);
  QKeyEvent shift_up(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(&frame().client(), &shift_up);
  EXPECT_EQ(frame().screen().band_text(1), plain);
  QKeyEvent ctrl_down(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(&frame().client(), &ctrl_down);
  EXPECT_NE(frame().screen().band_text(1), plain);
  // Ctrl has a band of its own, so differing from the plain text alone would not be enough.
  EXPECT_NE(frame().screen().band_text(1), shifted);
  QKeyEvent ctrl_up(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(&frame().client(), &ctrl_up);
  EXPECT_EQ(frame().screen().band_text(1), plain);
}

TEST_F(FrameMenus, TheNoticeIsWideEnoughForItsCaption) {
  int width = 0;
  int needed = 0;
  // RunCommand returns only after the notice is closed, so the measuring and closing are queued
  // beforehand. A failed ASSERT leaves just this lambda; the width then stays 0 and the final
  // check fails too.
  QTimer::singleShot(0, [&] {
    auto* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    width = dialog->width();
    // The caption is measured in the dialog's own font and has to be narrower than the whole
    // dialog.
    needed = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
    static_cast<QDialog*>(dialog)->accept();
  });
  frame().commands().RunCommand(108);  // the longest description
  EXPECT_GT(width, needed);
}

TEST(QtTexts, StandardButtonsAndCaptionsAreJapanese) {
  App();
  ASSERT_TRUE(platform::LoadQtJapanese(*qApp)) << "qt6-translations-l10n is missing";
  QMessageBox box(QMessageBox::Question, QString(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
  EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
  EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));

  QString caption;
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    caption = shown->windowTitle();
    shown->done(QMessageBox::No);
  });
  QtMessageHost host(nullptr);
  host.Show({"同じ名前のファイルがあります。上書きしますか？", "", MessageIcon::kQuestion,
             MessageButtons::kYesNoCancel});
  EXPECT_EQ(caption, QStringLiteral("ろーぼ"));
}

}  // namespace
}  // namespace rovo::ui::testing
