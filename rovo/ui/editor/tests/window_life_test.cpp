// The editor window among other editors, offscreen, over the real window bus
// and shared window list: the messages other programs post, closing one and
// closing all, the window menu and the window list dialog. The other editors
// are bus windows of this test that answer as editors do.
#include "rovo/ui/editor/window_life.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "dialog_driver.h"
#include "platform/codec.h"
#include "platform/window_bus/qt/qt_bus_receiver.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "protocols/editor_window.h"
#include "protocols/input_support.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_messages.h"
#include "rovo/ui/editor/window_list_dialog.h"
#include "rovo/ui/files/frame_file_commands.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

using protocols::dictionary::kHitFileName;
using protocols::dictionary::kHitWaiting;
using protocols::editor_window::kCharacterMessage;
using protocols::editor_window::kFrameClass;
using protocols::editor_window::kKeyDownMessage;
using protocols::input_support::kCopyStringMessage;
using protocols::input_support::kDeletedLineMessage;
using protocols::symbol_panel::kTypingEndMessage;
using protocols::symbol_panel::kTypingStartMessage;

// Creates the application only when none exists yet, because Qt allows one per process.
QApplication& App() {
  static int argc = 1;
  static char name[] = "window_life_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

// Runs the event loop until `done` holds or `ms` have passed, then asks `done` once more for the
// result. With a condition that is never true it simply handles events for that long, which is how
// the tests give an unwanted effect time to appear.
template <class Done>
bool WaitFor(Done done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) App().processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Another editor: a window on the bus and in the shared list that records
// what it is sent and, when `leaves` is set, leaves the list on a close request.
struct OtherEditor {
  // The window is registered first because the list entry needs its id. The receiver's callback
  // holds `this`, so the object must stay where it was built; a test that needs many keeps them by
  // unique_ptr.
  OtherEditor(platform::WindowBus& bus, const std::string& path, bool leaves_on_request)
      : window(bus.Register(platform::Utf8ToSjis("ろーぼ " + path), kFrameClass)) {
    list.Open();
    list.RegisterWindow(window->id());
    list.SetWindowPath(path);
    receiver = std::make_unique<platform::QtBusReceiver>(
        *window, [this, leaves_on_request](const platform::WindowMessage& m) {
          // Recorded before leaving the list, so the close request is in `received` by the time
          // the closing editor sees this one gone.
          received.push_back(m.message);
          if (leaves_on_request && m.message == kCloseOnRequestMessage) list.UnregisterWindow();
        });
  }
  // For an editor that already left on request this is a second call. The receiver, declared last,
  // is then destroyed before the window it listens to.
  ~OtherEditor() { list.UnregisterWindow(); }

  std::unique_ptr<platform::BusWindow> window;
  SharedWindowList list;
  std::unique_ptr<platform::QtBusReceiver> receiver;
  std::vector<uint32_t> received;
};

class WindowLifeTest : public ::testing::Test {
 protected:
  // The document gets its path only once events run after the show, so the constructor waits for
  // it; tests compare against that path to see that no other book was opened.
  WindowLifeTest() {
    frame = std::make_unique<EditorFrame>(EditorFrame::Setup{true});
    frame->options().SetPageLineProcessing(0);
    frame->options().SetLinesPerPage(25);
    files = std::make_unique<FrameFileCommands>(*frame, "-N");
    life = std::make_unique<WindowLife>(*frame, files->commands(), files->window());
    frame->resize(800, 600);
    frame->show();
    WaitFor([&] { return !frame->file_path().empty(); });
  }
  // Reverse order of creation: the window's end refers to the file commands and the frame, and the
  // file commands refer to the frame.
  ~WindowLifeTest() override {
    life.reset();
    files.reset();
    frame.reset();
  }

  // Only queues the message; its effect shows once WaitFor runs the event loop. A failed assertion
  // here ends this helper, not the calling test.
  void Post(uint32_t message, uint64_t wparam = 0) {
    ASSERT_TRUE(bus.PostMessage(frame->bus_window()->id(), message, wparam));
  }
  std::string Line(size_t i) {
    std::string text;
    frame->document().GetLine(i, text);
    return text;
  }
  // Writes a first line of 504 spaces and eight digits, then `lines` text lines. At 25 lines a
  // page, 40 lines make page 1 full and page 2 with 15, so there is no page 3.
  std::string Book(const std::string& name, int lines) {
    std::ofstream out(sandbox.File(name), std::ios::binary);
    out << std::string(504, ' ') << "00023225\r\n";
    for (int i = 0; i < lines; ++i) out << "AB\r\n";
    return sandbox.File(name);
  }
  // Each call replaces the previous hit. The stream is a temporary that closes at the end of the
  // statement, so the file is complete before the message that announces it is posted.
  void WriteSearchHit(const std::string& path, int page, int line) {
    std::ofstream(BufferFolder() + kHitFileName, std::ios::binary)
        << platform::Utf8ToSjis("[検索ヒット行情報]\r\nファイル名=" + path + "\r\nページ=" +
                                std::to_string(page) + "\r\n行=" + std::to_string(line) + "\r\n");
  }
  // One buffer file serves as the marker: whether it survives a close tells whether the
  // last-window cleanup ran.
  bool BufferFileExists() { return std::filesystem::exists(BufferFolder() + kCopyBufferFile); }
  void MakeBufferFile() { std::ofstream(BufferFolder() + kCopyBufferFile) << "[x]\r\n"; }

  // Members are built in this order, so the sandbox and the application exist before the frame and
  // outlive it.
  testing::Sandbox sandbox;
  QApplication& app = App();
  platform::WindowBus bus;
  std::unique_ptr<EditorFrame> frame;
  std::unique_ptr<FrameFileCommands> files;
  std::unique_ptr<WindowLife> life;
};

// The result must be the same whichever method was active before. The letters k, a, s, h, i arrive
// partly as characters and partly as key presses, and the syllables "ka" and "shi" take one cell
// each, so five letters leave two characters.
TEST_F(WindowLifeTest, ASymbolPanelBurstTypesInRomajiAndRestoresTheMethod) {
  for (int method : {2, 1, 0, 3}) {
    frame->document().body().clear();
    frame->document().body().push_back("");
    frame->document().SetCaret(0, 0);
    frame->document().SetInputMethod(method);
    Post(kTypingStartMessage);
    Post(kCharacterMessage, 'k');
    Post(kKeyDownMessage, 0x41);  // A: the message loop turns it into "a"
    Post(kCharacterMessage, 's');
    Post(kKeyDownMessage, 0x48);
    Post(kCharacterMessage, 'i');
    Post(kTypingEndMessage);
    ASSERT_TRUE(WaitFor([&] { return Line(0) == "*\\"; })) << method << ": " << Line(0);
    // Waited for separately, because the text can be complete before the end message that restores
    // the method is handled.
    EXPECT_TRUE(WaitFor([&] { return frame->document().InputMethod() == method; })) << method;
  }
}

TEST_F(WindowLifeTest, InputSupportRequestsHandOverTheCopyStringAndTheLastDeletedLine) {
  std::vector<std::string> handed;
  frame->typing_messages().SetInputSupportReceiver(
      [&](const std::string& s) { handed.push_back(s); });
  Post(kCopyStringMessage);  // no copy string: nothing
  // The first request has to be handled while the copy string is still empty. Without this pause
  // both requests would find "XY" and it would be handed over twice.
  WaitFor([] { return false; }, 100);
  frame->document().SetCurrentCopyString("XY");
  Post(kCopyStringMessage);
  DeleteBuffer buffer;
  // One request uses up the whole group but hands over only its first line, so "L2" never appears
  // and the second request yields nothing.
  buffer.PushLineGroup({"L1", "L2"});
  Post(kDeletedLineMessage);
  Post(kDeletedLineMessage);  // the buffer is empty now
  ASSERT_TRUE(WaitFor([&] { return handed.size() >= 2; }));
  // The wait above ends at two strings; this one gives the last request time to add a third, which
  // would fail the comparison.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(handed, (std::vector<std::string>{"XY", "L1"}));
}

TEST_F(WindowLifeTest, ASearchHitOpensTheBookAtItsPageAndLine) {
  const std::string untitled = frame->file_path();
  const std::string book = Book("hit.vka", 40);
  struct Case {
    const char* name;
    std::string path;
    int page;
    bool opens;
  } cases[] = {
      {"page 0 only raises", book, 0, false},
      {"a page the book lacks", book, 3, false},
      {"a file that does not exist", sandbox.File("none.vka"), 1, false},
      {"page 2, line 3", book, 2, true},
  };
  // The case that opens the book comes last, since the others expect the untitled path to be still
  // in place.
  for (const Case& c : cases) {
    WriteSearchHit(c.path, c.page, 3);
    // Only the missing file brings up a message, so only that case prepares an answer for it.
    if (!c.opens && c.path != book) pindor::testing::AnswerNextMessage(nullptr, QMessageBox::Ok);
    Post(kHitWaiting);
    // Where nothing should open, this runs its full 300 ms to let a wrong opening show itself.
    WaitFor([&] { return frame->file_path() == book; }, c.opens ? 3000 : 300);
    EXPECT_EQ(frame->file_path(), c.opens ? book : untitled) << c.name;
  }
  EXPECT_EQ(frame->document().GetTopLine() + frame->document().CursorRow(), 27u);
}

TEST_F(WindowLifeTest, ASearchHitAsksAboutSavingFirstAndCancelKeepsTheBook) {
  const std::string book = Book("hit.vka", 40);
  WriteSearchHit(book, 1, 1);
  // An edit is needed, as an unchanged document would not bring up the save question.
  frame->document().PutLine(0, "ZZ", PutHow::kReplace);
  QString asked;
  pindor::testing::AnswerNextMessage(&asked, QMessageBox::Cancel);
  Post(kHitWaiting);
  ASSERT_TRUE(WaitFor([&] { return !asked.isEmpty(); }));
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(asked.toStdString(), kSaveQuestion);
  EXPECT_NE(frame->file_path(), book);
  EXPECT_EQ(Line(0), "ZZ");
}

TEST_F(WindowLifeTest, ClosingTheLastWindowCleansUpAndClosingAnotherDoesNot) {
  {
    // The inner block ends this editor's life, which takes it off the list and leaves the frame as
    // the last window for the second close.
    OtherEditor other(bus, "/other.vka", false);
    MakeBufferFile();
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(BufferFileExists()) << "another editor still uses the buffers";
  }
  // Closing only hides the frame, so the same one can be shown and closed again.
  frame->show();
  MakeBufferFile();
  frame->close();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(BufferFileExists());
}

// No other editor is listed here, so an ordinary close would have deleted the file; only the
// request keeps it.
TEST_F(WindowLifeTest, ACloseRequestFromAnotherEditorSkipsTheBookkeeping) {
  MakeBufferFile();
  Post(kCloseOnRequestMessage);
  ASSERT_TRUE(WaitFor([&] { return !frame->isVisible(); }));
  EXPECT_TRUE(BufferFileExists()) << "the editor closing all cleans up";
}

TEST_F(WindowLifeTest, CancelledCloseRequestLeavesTheWindowAnOrdinaryOne) {
  frame->document().PutLine(0, "ZZ", PutHow::kReplace);
  pindor::testing::AnswerNextMessage(nullptr, QMessageBox::Cancel);
  Post(kCloseOnRequestMessage);
  WaitFor([] { return false; }, 300);
  EXPECT_TRUE(frame->isVisible());
  // Were the flag left set, the user's next ordinary close would be taken for a requested one and
  // skip the cleanup.
  EXPECT_FALSE(life->flags().closing_on_request);
}

TEST_F(WindowLifeTest, ANewWindowOpensOffsetByTheEditorsAlreadyOpen) {
  OtherEditor other(bus, "/other.vka", false);
  // Stays off the list and so opens without an offset, which makes the difference below
  // independent of the stored place. The two editors counted are the fixture's frame and `other`.
  EditorFrame outside_the_list(EditorFrame::Setup{false});
  EditorFrame third(EditorFrame::Setup{true});
  // Two editors before it: two steps of 28 pixels from the stored place.
  EXPECT_EQ(third.pos() - outside_the_list.pos(), QPoint(56, 56));
}

TEST_F(WindowLifeTest, CloseAllGoesOnAsSoonAsEachEditorHasLeft) {
  OtherEditor first(bus, "/first.vka", true);
  OtherEditor second(bus, "/second.vka", true);
  MakeBufferFile();
  QElapsedTimer timer;
  timer.start();
  // trigger() returns only when the whole command has run, including the wait for the others, so
  // the checks below need no WaitFor.
  frame->MenuAction(screen::kMenuFileExitAll)->trigger();
  EXPECT_LT(timer.elapsed(), 1500) << "no fixed pause after each request";
  EXPECT_EQ(first.received, std::vector<uint32_t>{kCloseOnRequestMessage});
  EXPECT_EQ(second.received, std::vector<uint32_t>{kCloseOnRequestMessage});
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(BufferFileExists()) << "the editor closing all cleans up";
}

TEST_F(WindowLifeTest, AnEditorThatStaysIsWaitedForAtMostTwoSeconds) {
  OtherEditor stays(bus, "/stays.vka", false);
  QElapsedTimer timer;
  timer.start();
  frame->MenuAction(screen::kMenuFileExitAll)->trigger();
  // The limits leave 100 ms below the two seconds and 1.5 s above them for timer slack.
  EXPECT_GE(timer.elapsed(), 1900);
  EXPECT_LT(timer.elapsed(), 3500);
  EXPECT_EQ(stays.received, std::vector<uint32_t>{kCloseOnRequestMessage});
}

TEST_F(WindowLifeTest, TheWindowMenuListsTenWindowsBySlotAndTheDialogAll) {
  std::vector<std::unique_ptr<OtherEditor>> others;
  for (int i = 1; i <= 10; ++i) {
    others.push_back(std::make_unique<OtherEditor>(bus, "/b" + std::to_string(i) + ".vka", false));
  }
  QMenu* window_menu = frame->menuBar()->actions()[screen::kWindowMenuPosition]->menu();
  // The entries are filled when the menu is about to show; sending the signal by hand does that
  // without opening it.
  emit window_menu->aboutToShow();
  QAction* own = frame->MenuAction(screen::kMenuWindowFirstListed);
  EXPECT_TRUE(own->isVisible());
  EXPECT_TRUE(own->isChecked());
  EXPECT_EQ(own->text().toStdString(), frame->file_path());
  // Slot 0 is the frame itself, so slot 9 holds "/b9.vka", which is others[8].
  QAction* tenth = frame->MenuAction(screen::kMenuWindowFirstListed + 9);
  EXPECT_TRUE(tenth->isVisible());
  EXPECT_FALSE(tenth->isChecked());
  EXPECT_EQ(tenth->text(), QStringLiteral("/b9.vka"));
  tenth->trigger();
  ASSERT_TRUE(WaitFor([&] { return !others[8]->received.empty(); }));
  EXPECT_EQ(others[8]->received.front(), platform::kRaiseMessage);

  // The dialog lists all eleven; the eleventh gets the close request.
  QStringList lines;
  int selected = -1;
  // The dialog is modal and blocks the trigger() below, so its checks are queued beforehand and
  // run inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<WindowListDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ウインドウ一覧"));
    for (int i = 0; i < dialog->list().count(); ++i) lines << dialog->list().item(i)->text();
    selected = dialog->list().currentRow();
    dialog->list().clearSelection();
    dialog->close_button().click();  // nothing chosen: nothing happens
    EXPECT_TRUE(dialog->isVisible());
    // Row 10 is the eleventh line, "/b10.vka" or others[9], which is beyond the ten menu entries.
    // This click closes the dialog and lets trigger() return.
    dialog->list().setCurrentRow(10);
    dialog->close_button().click();
  });
  frame->MenuAction(screen::kMenuWindowList)->trigger();
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0].toStdString(), "001 " + frame->file_path());
  EXPECT_EQ(lines[10], QStringLiteral("011 /b10.vka"));
  EXPECT_EQ(selected, 0);
  ASSERT_TRUE(WaitFor([&] { return !others[9]->received.empty(); }));
  // Close here is the ordinary close message, not the request that close all sends.
  EXPECT_EQ(others[9]->received.front(), platform::kCloseMessage);
}

}  // namespace
}  // namespace rovo::ui
