// The frame: menus, title, scroll bar, display commands, the colour dialog,
// loading a file, and registration in the window list and on the bus.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/ui/editor/colour_dialog.h"
#include "rovo/ui/editor/tests/window_fixture.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

using testing::WindowFixture;

class Frame : public WindowFixture {};

TEST_F(Frame, MenusInTheirPositions) {
  // The menus are found by position, file at 0 and edit at 1, and some of their items by the
  // command id kept in data(). An item's text holds its shortcut after a tab, so both are compared
  // in one string.
  const QList<QAction*> menus = frame().menuBar()->actions();
  ASSERT_EQ(menus.size(), 9);
  EXPECT_EQ(menus[screen::kSpeechMenuPosition]->text(), QStringLiteral("音声(&V)"));
  const QList<QAction*> file = menus[0]->menu()->actions();
  EXPECT_EQ(file.front()->data().toInt(), screen::kMenuFileNew);
  const QList<QAction*> window = menus[screen::kWindowMenuPosition]->menu()->actions();
  EXPECT_EQ(window.front()->text(), QStringLiteral("閉じる\tEsc+Q"));
  EXPECT_EQ(menus[1]->menu()->actions().front()->data().toInt(), screen::kMenuEditBrailleDisplay);
  EXPECT_EQ(menus[1]->menu()->actions().back()->text(), QStringLiteral("やり直し\tCtrl+Alt+Y"));
  ASSERT_TRUE(frame().MenuAction(screen::kMenuFilePrint));
  EXPECT_EQ(frame().MenuAction(screen::kMenuFilePrint)->text(),
            QStringLiteral("点字印刷...\tCtrl+F9"));
}

TEST_F(Frame, ItemsOfLaterCommandsAreDisabledUntilServed) {
  // The bare frame serves the display and colour commands itself, while opening a file and the
  // speech item wait for a handler from outside.
  EXPECT_FALSE(frame().MenuAction(screen::kMenuFileOpen)->isEnabled());
  EXPECT_FALSE(frame().MenuAction(screen::kMenuSpeechWord)->isEnabled());
  EXPECT_TRUE(frame().MenuAction(screen::kMenuEditBrailleDisplay)->isEnabled());
  EXPECT_TRUE(frame().MenuAction(screen::kMenuSettingsColours)->isEnabled());
  int runs = 0;
  frame().SetCommandHandler(screen::kMenuFileOpen, [&] { ++runs; });
  // SetCommandHandler enables the item at once; no menu has to open first.
  EXPECT_TRUE(frame().MenuAction(screen::kMenuFileOpen)->isEnabled());
  frame().MenuAction(screen::kMenuFileOpen)->trigger();
  EXPECT_EQ(runs, 1);
}

TEST_F(Frame, DisplayCommandsAndCheckMarks) {
  // Starting from the kana form (1) makes the braille command's change to 0 visible.
  options().SetDisplayFormat(1);
  frame().MenuAction(screen::kMenuEditBrailleDisplay)->trigger();
  EXPECT_EQ(options().DisplayFormat(), 0);
  frame().MenuAction(screen::kMenuEditConcave)->trigger();
  EXPECT_EQ(options().ConcaveDisplay(), 1);
  QMenu* edit = frame().menuBar()->actions()[1]->menu();
  // The signal is emitted by hand in place of opening the menu, so that the check marks are
  // brought up to date before they are read.
  emit edit->aboutToShow();
  EXPECT_TRUE(frame().MenuAction(screen::kMenuEditBrailleDisplay)->isChecked());
  EXPECT_FALSE(frame().MenuAction(screen::kMenuEditKanaDisplay)->isChecked());
  EXPECT_TRUE(frame().MenuAction(screen::kMenuEditConcave)->isChecked());
  EXPECT_FALSE(frame().MenuAction(screen::kMenuEditConvex)->isChecked());
  // Goes back the other way, format 0 to 1 and concave 1 to 0, so each command of both pairs is
  // seen to change its option.
  frame().MenuAction(screen::kMenuEditKanaDisplay)->trigger();
  frame().MenuAction(screen::kMenuEditConvex)->trigger();
  EXPECT_EQ(options().DisplayFormat(), 1);
  EXPECT_EQ(options().ConcaveDisplay(), 0);
}

TEST_F(Frame, ColourDialog) {
  ColourDialog dialog(2);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("カラー設定"));
  EXPECT_TRUE(dialog.button(2)->isChecked());
  EXPECT_EQ(dialog.button(0)->text(), QStringLiteral("黒地に緑文字(VEKA風)"));
  // The object names run against the button index: button 0 is "1282" and button 2 is "1280". The
  // lookup by name further down therefore picks scheme 2.
  EXPECT_EQ(dialog.button(0)->objectName(), QStringLiteral("1282"));
  EXPECT_EQ(dialog.button(2)->objectName(), QStringLiteral("1280"));
  dialog.button(1)->setChecked(true);
  EXPECT_EQ(dialog.scheme(), 1);
  // Through the menu: OK stores the scheme.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The dialog built on the stack above was never shown, so the visibility test passes it over
      // and finds the one the menu opened.
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
        d->findChild<QRadioButton*>(QStringLiteral("1280"))->setChecked(true);
        d->accept();
      }
    }
  });
  // The dialog holds this call until it is closed. The shot has to be queued beforehand, because
  // it runs inside the dialog's own event loop and accepts it from there.
  frame().MenuAction(screen::kMenuSettingsColours)->trigger();
  EXPECT_EQ(options().ColourScheme(), 2);
}

TEST_F(Frame, TitleAndScrollBar) {
  std::vector<std::string> lines(60, "AB");
  ShowLines(lines);
  EXPECT_TRUE(frame().windowTitle().startsWith(QStringLiteral("ろーぼ V1.04－   1P   1: 1")));
  const int rows = options().ScreenRows();
  EXPECT_EQ(rows, frame().screen().geometry().screen_rows);
  // The maximum is the highest top line that still fills the screen: with 20 rows it would be 60 -
  // 20 = 40.
  EXPECT_EQ(frame().scroll_bar().maximum(), 60 - rows);
  // One single step moves the document by one line, and the bar's value must agree with the new
  // top line.
  frame().scroll_bar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(frame().document().GetTopLine(), 1u);
  EXPECT_EQ(frame().scroll_bar().value(), 1);
  frame().scroll_bar().setValue(10);  // a thumb released there
  EXPECT_EQ(frame().document().GetTopLine(), 10u);
}

TEST_F(Frame, ContinuousScrollingEndsOnKeys) {
  ShowLines(std::vector<std::string>(60, "AB"));
  // The release of the command's key ends the first run, the next key the second.
  QCoreApplication::postEvent(&frame().client(),
                              new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier));
  // The keys are posted, not sent, since ContinuousScroll does not return until it has ended and
  // must meet them while it runs. The event queue takes ownership of posted events, hence the
  // plain new.
  QCoreApplication::postEvent(&frame().client(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
  frame().ContinuousScroll(ScrollDirection::kTowardsEnd);
  // The waiting release ends this run before a single row has moved.
  EXPECT_EQ(frame().document().GetTopLine(), 0u);
  frame().ContinuousScroll(ScrollDirection::kTowardsEnd);
  // The second run gets as far as the scroll bar allows, so the top line equals its maximum.
  EXPECT_EQ(frame().document().GetTopLine(), static_cast<size_t>(frame().scroll_bar().maximum()));
}

TEST_F(Frame, OpensAFileAndShowsItsPath) {
  rovo::testing::ScriptedMessages messages;
  BrailleDocument source(options());
  // The book is made with a separate document and saved to the sandbox, so the frame can get its
  // text only by reading the file.
  source.InitEmpty();
  source.PutLine(1, "ABC", PutHow::kReplace);
  CatalogRecord catalog;
  const std::string path = sandbox_.File("book.vka");
  ASSERT_TRUE(SaveDocument(path, source, catalog, messages));
  ASSERT_TRUE(frame().OpenFile(path));
  // Only the end of the title is compared, as the page and cursor position stand before the path.
  EXPECT_TRUE(frame().windowTitle().endsWith(QString::fromStdString(" " + path)));
  std::string line;
  ASSERT_TRUE(frame().document().GetLine(1, line));
  EXPECT_EQ(line, "ABC");
}

// A plain TEST without the fixture, because the frame has to be destroyed halfway through. The
// application and the sandbox are therefore set up by hand, before the frame is made.
TEST(FrameRegistration, JoinsTheWindowListAndTheBus) {
  testing::App();
  rovo::testing::Sandbox sandbox;
  auto frame = std::make_unique<EditorFrame>();
  ASSERT_TRUE(frame->registered_or_alone());
  frame->show();
  frame->SetFilePath("/tmp/x/book.vka");
  // A bus object of the test's own, so the frame is looked up as another program would find it.
  platform::WindowBus bus;
  const auto id =
      bus.FindWindow(std::string_view(protocols::editor_window::kFrameClass), std::nullopt);
  // The id is dereferenced below, so the test must stop here if no window of that class was found.
  ASSERT_TRUE(id);
  std::string title;
  for (const platform::WindowInfo& info : bus.Windows()) {
    // Titles travel on the bus in Shift_JIS and are converted before they are compared with the
    // UTF-8 literals.
    if (info.id == *id) title = platform::SjisToUtf8(info.title);
  }
  EXPECT_TRUE(title.starts_with("ろーぼ V1.04－")) << title;
  EXPECT_TRUE(title.ends_with("/tmp/x/book.vka")) << title;
  SharedWindowList list;
  ASSERT_TRUE(list.Open());
  EXPECT_EQ(list.WindowCount(), 1);
  // Destroying the frame must take it off the bus; the id copied earlier is still good for asking.
  frame.reset();
  EXPECT_FALSE(bus.IsAlive(*id));
}

}  // namespace
}  // namespace rovo::ui
