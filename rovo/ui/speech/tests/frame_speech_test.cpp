// The speech menu in a real editor window (offscreen) with a stand-in
// talker on the bus that answers each text as the real one does.
#include "rovo/ui/speech/frame_speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companions/rovotalker/core/talker_inbox.h"
#include "dialog_driver.h"
#include "platform/codec.h"
#include "protocols/editor_window.h"
#include "protocols/talker.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/window_life.h"
#include "rovo/ui/files/frame_file_commands.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

// Qt allows one application object per process, so the tests share it. It keeps using argc and
// argv after construction, which is why they are static.
QApplication& App() {
  static int argc = 1;
  static char name[] = "ui_speech_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

// The talker's part: texts put together as they come, 0x415 back to the
// editor when `answer` is on, stops counted.
class StandInTalker {
 public:
  // Registered under the talker's own title and class, so searches of the bus find this window
  // where a real talker would be.
  StandInTalker()
      : window_(bus_.Register(platform::Utf8ToSjis(protocols::talker::kTalkerTitle),
                              protocols::talker::kTalkerClass)) {}

  void Pump() {
    // Receive(0) does not wait, so the loop takes what has arrived and returns; WaitFor can then
    // give the editor its turn.
    while (auto m = window_->Receive(0)) {
      if (m->message == protocols::talker::kStopMessage) ++stops;
      if (m->message == protocols::talker::kSpeedMessage)
        speeds.push_back(static_cast<int>(m->wparam));
      if (m->message != protocols::talker::kTextMessage) continue;
      // Take yields a text only when it is complete, so texts counts whole texts and not messages.
      if (auto text = inbox_.Take(m->wparam, m->lparam)) {
        texts.push_back(platform::SjisToUtf8(*text));
        if (answer) {
          auto editor = bus_.FindWindow(protocols::editor_window::kFrameClass, std::nullopt);
          if (editor) bus_.PostMessage(*editor, protocols::talker::kSpokenMessage, 0, 0);
        }
      }
    }
  }

  // Switched off, the editor gets no reply and stays at the text it has sent, which lets a test
  // act in the middle of a reading.
  bool answer = true;
  int stops = 0;
  std::vector<int> speeds;
  std::vector<std::string> texts;

 private:
  platform::WindowBus bus_;
  std::unique_ptr<platform::BusWindow> window_;
  talker::TalkerInbox inbox_;
};

// An editor with three screen rows and five two-cell lines, its caret at column 1 of row 1. With
// the top line at 0 that is the C of "BC", and the expected texts below follow from it.
class FrameSpeechTest : public ::testing::Test {
 protected:
  FrameSpeechTest() {
    App();
    // A program folder whose talker is there, and a talker already running.
    InitProgramPaths(sandbox.File("rovo"));
    std::ofstream(sandbox.File("rovotalker")) << "";
    // Must exist before FrameSpeech, whose constructor looks for a talker and would otherwise try
    // to start the empty program file.
    talker = std::make_unique<StandInTalker>();
    frame = std::make_unique<EditorFrame>(EditorFrame::Setup{.register_window = true});
    frame->options().SetSpeechDevice(1);
    frame->options().SetPageLineProcessing(0);
    frame->options().SetScreenRows(3);
    files = std::make_unique<FrameFileCommands>(*frame, "-N");
    life = std::make_unique<WindowLife>(*frame, files->commands(), files->window());
    speech = std::make_unique<FrameSpeech>(*frame);
    frame->resize(800, 500);
    frame->show();
    // Lets the events of showing the window run out before the document is filled and the caret
    // placed.
    Settle();
    BrailleDocument& d = frame->document();
    d.body().clear();
    for (const char* line : {"AB", "BC", "CD", "DE", "EF"}) d.body().push_back(line);
    d.SetTopLine(0);
    d.SetCaret(1, 1);
    frame->Repaint();
  }
  ~FrameSpeechTest() override {
    // Taken down in the reverse of the building order: FrameSpeech removes its handlers from the
    // frame as it goes, so the frame must still be there.
    speech.reset();
    life.reset();
    files.reset();
    frame.reset();
  }

  // Talker and editor share this thread, so neither can be waited for alone: the loop gives them
  // turns until the condition holds or the time is up. The condition is tested once more at the
  // end, and a timeout therefore returns false.
  template <class Done>
  bool WaitFor(Done done, int ms = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
      talker->Pump();
      App().processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
  }
  void Settle() {
    // The condition never holds, so this always runs for the full 100 ms. Tests use it to give an
    // unwanted text time to turn up.
    WaitFor([] { return false; }, 100);
  }
  std::string Reading(std::string_view cells) {
    // Expected texts come from the frame's own translator, so these tests check which cells are
    // read and not how they are translated.
    return platform::Utf16ToUtf8(frame->translator().ReadingText(cells));
  }
  // Ctrl goes down before the key and up after it, as on a keyboard.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = &frame->client();
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (ctrl) QTest::sendKeyEvent(QTest::Press, w, Qt::Key_Control, QString(), modifiers);
    QString text;
    // Only a printable key without Ctrl carries text. Key_Right lies above Key_AsciiTilde and so
    // gets none.
    if (!ctrl && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) text = QChar(key);
    QTest::sendKeyEvent(QTest::Press, w, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, w, key, text, modifiers);
    if (ctrl) QTest::sendKeyEvent(QTest::Release, w, Qt::Key_Control, QString(), Qt::NoModifier);
  }

  testing::Sandbox sandbox;
  std::unique_ptr<StandInTalker> talker;
  std::unique_ptr<EditorFrame> frame;
  std::unique_ptr<FrameFileCommands> files;
  std::unique_ptr<WindowLife> life;
  std::unique_ptr<FrameSpeech> speech;
};

TEST_F(FrameSpeechTest, CtrlKeysReadTheCaretLineCellAndWord) {
  ASSERT_TRUE(speech->menu_enabled());
  Key(Qt::Key_5, Qt::ControlModifier);
  // Waiting for each text before the next key keeps the index of a text tied to the key that asked
  // for it.
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  EXPECT_EQ(talker->texts[0], Reading("BC"));
  Key(Qt::Key_6, Qt::ControlModifier);  // from the caret
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 2; }));
  EXPECT_EQ(talker->texts[1], Reading("C"));
  Key(Qt::Key_1, Qt::ControlModifier);  // the caret cell: a one-character text
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 3; }));
  EXPECT_EQ(platform::Utf8ToUtf16(talker->texts[2]).size(), 1u);
}

TEST_F(FrameSpeechTest, AllDataIsReadLineByLineWhileTheWindowGoesOnWorking) {
  Key(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return !speech->reader().Reading(); }));
  EXPECT_EQ(talker->texts, (std::vector<std::string>{Reading("AB"), Reading("BC"), Reading("CD"),
                                                     Reading("DE"), Reading("EF")}));
  // The last line has index 4 and the caret stays on row 1, so the top line is 4 - 1 = 3.
  EXPECT_EQ(frame->document().GetTopLine(), 3u);  // the last line at the caret row
  EXPECT_EQ(frame->document().CursorRow(), 1u);
}

// Any other key stops the reading and still does its own work.
TEST_F(FrameSpeechTest, AnotherKeyStopsTheReadingAndDoesItsWork) {
  // Without a reply the reading stays at its first text, so it is certainly still going when the
  // next key comes.
  talker->answer = false;
  Key(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  Key(Qt::Key_Right);
  ASSERT_TRUE(WaitFor([&] { return talker->stops == 1; }));
  EXPECT_FALSE(speech->reader().Reading());
  // The caret stood at column 1, and Right moves it to 2: the key ended the reading and was not
  // swallowed.
  EXPECT_EQ(frame->document().CursorColumn(), 2u);
  talker->answer = true;
  // Leaves time for a further text, which would raise the count above 1 if the reading had gone
  // on.
  Settle();
  EXPECT_EQ(talker->texts.size(), 1u) << "nothing more was read";
}

TEST_F(FrameSpeechTest, EscapeStopsTheReadingAtOnce) {
  talker->answer = false;
  Key(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  Key(Qt::Key_Escape);
  // The stop travels over the bus and has to be pumped; the reader's own state can be checked
  // straight after.
  ASSERT_TRUE(WaitFor([&] { return talker->stops == 1; }));
  EXPECT_FALSE(speech->reader().Reading());
  EXPECT_EQ(speech->reader().result(), speech::kReadingAborted);
  EXPECT_EQ(frame->document().GetTopLine(), 0u);  // line 0 would be at row 1: the top stays
  // Escape went to the reading, not to the keys: no Esc sequence is pending.
  Key(Qt::Key_5, Qt::ControlModifier);
  // A pending Esc sequence would take Ctrl+5 as its next key, and no second text would come.
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 2; }));
}

TEST_F(FrameSpeechTest, ClosingDuringAReadingStopsItAndStillAsksAboutSaving) {
  talker->answer = false;
  Key(Qt::Key_8, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  // Makes the close ask about saving; an unmodified document would give no question to look for.
  frame->document().marks().modified = true;
  QString asked;
  // Set up before close(), which does not return until the question has been answered.
  pindor::testing::AnswerNextMessage(&asked, QMessageBox::Cancel);
  frame->close();
  EXPECT_EQ(asked.toStdString(), kSaveQuestion);
  EXPECT_TRUE(frame->isVisible());  // the user's changes are still there
  // Cancel keeps the window open but does not bring the reading back: it was aborted before the
  // question was asked.
  EXPECT_FALSE(speech->reader().Reading());
  ASSERT_TRUE(WaitFor([&] { return talker->stops == 1; }));
}

TEST_F(FrameSpeechTest, SpeedAndCaretReadingAreCheckedSettingsAndTheSpeedReachesTheTalker) {
  // The id for a speed is the first one plus speed minus 1, so plus 8 is speed 9 and plus 4,
  // checked below, is speed 5.
  frame->MenuAction(screen::kMenuSpeechFirstSpeed + 8)->trigger();  // speed 9
  EXPECT_EQ(frame->options().TalkerSpeed(), 9);
  EXPECT_TRUE(frame->MenuAction(screen::kMenuSpeechFirstSpeed + 8)->isChecked());
  EXPECT_FALSE(frame->MenuAction(screen::kMenuSpeechFirstSpeed + 4)->isChecked());
  frame->MenuAction(screen::kMenuSpeechDots)->trigger();  // dot numbers
  Key(Qt::Key_1, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  EXPECT_EQ(talker->texts[0], "１４の点");  // the caret's cell "C"
  // Exactly one speed message: the one trigger posts once, and the later change of caret reading
  // posts none.
  EXPECT_EQ(talker->speeds, std::vector<int>{9});
  EXPECT_TRUE(frame->MenuAction(screen::kMenuSpeechDots)->isChecked());
  EXPECT_FALSE(frame->MenuAction(screen::kMenuSpeechKana)->isChecked());
}

TEST_F(FrameSpeechTest, PositionReportsSpeakTheNewInputMethodOnceSwitchedOn) {
  frame->document().SetInputMethod(2);
  // With position reports off the method changes but nothing is said. The second F10 goes on from
  // the method reached here, so the spoken name is that of the next one.
  Key(Qt::Key_F10);  // romaji → alphanumeric kana, silently
  Settle();
  EXPECT_TRUE(talker->texts.empty());
  frame->MenuAction(screen::kMenuSpeechPositionReports)->trigger();
  EXPECT_TRUE(frame->MenuAction(screen::kMenuSpeechPositionReports)->isChecked());
  Key(Qt::Key_F10);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  EXPECT_EQ(talker->texts[0], "６点ローマ字");
}

TEST_F(FrameSpeechTest, AWordJumpMovesAndReadsTheWordReached) {
  const auto caret = [this] {
    // The document line is compared, not the screen row, so a jump that scrolls still shows as a
    // move.
    return std::pair(frame->document().CaretLine(), frame->document().CursorColumn());
  };
  const auto before = caret();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return talker->texts.size() == 1; }));
  // Only a change of place is required; the exact target of the jump is not tested here.
  EXPECT_NE(caret(), before);
  EXPECT_FALSE(talker->texts[0].empty());
}

// The device chosen in the settings takes effect in the running window.
TEST(FrameSpeechMenu, FollowsTheSpeechDeviceWithoutARestart) {
  testing::Sandbox sandbox;
  App();
  EditorFrame frame(EditorFrame::Setup{.register_window = false});
  frame.options().SetSpeechDevice(0);
  frame.options().SetSpeakerCommand("sh");  // a speaker that is there
  FrameSpeech speech(frame);
  QAction* speech_menu = frame.menuBar()->actions().at(screen::kSpeechMenuPosition);
  // Goes from off to on, off and on again. The last round shows that commands withdrawn with the
  // menu are served again.
  for (int device : {2, 0, 2}) {
    SCOPED_TRACE(device);
    frame.options().SetSpeechDevice(device);
    frame.FollowSettings();
    EXPECT_EQ(speech.menu_enabled(), device != 0);
    EXPECT_EQ(speech_menu->isEnabled(), device != 0);
    // The menu title follows at once; the single items are looked at after the frame has refreshed
    // its menus.
    frame.RefreshMenus();
    EXPECT_EQ(frame.MenuAction(screen::kMenuSpeechLine)->isEnabled(), device != 0);
  }
  // The loop ended with device 2, so only the command differs now; a change of command alone must
  // be noticed too.
  frame.options().SetSpeakerCommand("no-such-speaker-program");
  frame.FollowSettings();
  EXPECT_FALSE(speech.menu_enabled()) << "a speaker that is not there greys the menu";
}

TEST(FrameSpeechMenu, IsGreyedWithoutASpeechDevice) {
  testing::Sandbox sandbox;
  App();
  EditorFrame frame(EditorFrame::Setup{.register_window = false});
  // Set before FrameSpeech is built, so its first look at the settings, with device 0, has to grey
  // the menu.
  frame.options().SetSpeechDevice(0);
  FrameSpeech speech(frame);
  EXPECT_FALSE(speech.menu_enabled());
  EXPECT_FALSE(frame.menuBar()->actions().at(screen::kSpeechMenuPosition)->isEnabled());
  EXPECT_FALSE(frame.MenuAction(screen::kMenuSpeechLine)->isEnabled());
}

}  // namespace
}  // namespace rovo::ui
