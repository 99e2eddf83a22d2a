// The file commands in a real editor window (offscreen): the command line at
// the first paint, F1 through the file-select dialog, and closing that asks.
#include "rovo/ui/files/frame_file_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <fstream>

#include "dialog_driver.h"
#include "platform/safe_file.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/window_life.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

// Makes the application at the first call, unless the process already has one, and leaves it alive
// to the end. QApplication keeps references to argc and argv, hence the statics.
QApplication& App() {
  static int argc = 1;
  static char name[] = "frame_file_commands_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

// Runs events in rounds of up to 20 ms until done() holds or 3 seconds have passed. The last call
// of done() decides the result, so a condition met in the final round still counts.
template <class Done>
bool WaitFor(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 3000) App().processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// The member order matters: a widget needs the application, so app comes before frame, and files
// and life, which refer to the frame, come after it and are destroyed first.
class FrameFileCommandsTest : public ::testing::Test {
 protected:
  FrameFileCommandsTest() {
    frame.options().SetDataFolder(sandbox.File(""));
    frame.options().SetBackupOnSave(0);
    frame.options().SetPageLineProcessing(0);
  }
  // Writes a two-line book. The header is 504 spaces, 8 digits and a line end, 504 + 8 + 2 = 514
  // bytes, so the text starts at offset 514.
  std::string Book(const std::string& name) {
    std::ofstream(sandbox.File(name), std::ios::binary)
        << std::string(504, ' ') << "00013225\r\nAB\r\nCD\r\n";
    return sandbox.File(name);
  }
  // The order is fixed: WindowLife takes the commands and window of files, and the command line
  // must be in place before show() brings the first paint.
  void Start(const std::string& command_line) {
    files = std::make_unique<FrameFileCommands>(frame, command_line);
    life = std::make_unique<WindowLife>(frame, files->commands(), files->window());
    frame.show();
  }

  testing::Sandbox sandbox;
  QApplication& app = App();
  EditorFrame frame{EditorFrame::Setup{.register_window = false}};
  std::unique_ptr<FrameFileCommands> files;
  std::unique_ptr<WindowLife> life;  // the close request
};

TEST_F(FrameFileCommandsTest, TheCommandLineOpensTheBookAtTheFirstPaint) {
  const std::string book = Book("my book.vka");
  // The quotes keep the space in "my book.vka" from ending the name, and the numbers follow the
  // closing quote.
  Start("\"" + book + "\",1,2");
  ASSERT_TRUE(WaitFor([&] { return frame.file_path() == book; }));
  std::string line;
  frame.document().GetLine(1, line);
  EXPECT_EQ(line, "CD");
  EXPECT_TRUE(frame.windowTitle().contains(QString::fromStdString(book)));
}

TEST_F(FrameFileCommandsTest, F1SavesANewDocumentThroughTheDialogUnderTheTypedName) {
  Start("-N");
  ASSERT_TRUE(WaitFor([&] { return !frame.file_path().empty(); }));
  EXPECT_EQ(frame.file_path(), sandbox.File("NewVekaFile1.vka"));
  frame.document().PutLine(0, "ZZ", PutHow::kReplace);
  // Queued before the command because RunMenuCommand does not return while the dialog is open; the
  // dialog's own event loop runs this, when it is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    pindor::testing::TypeFileName(*dialog, QStringLiteral("typed"));
    pindor::testing::Click(*dialog, "okButton");
  });
  ASSERT_TRUE(files->RunMenuCommand(screen::kMenuFileSave));
  std::string bytes;
  platform::FileError error;
  ASSERT_TRUE(platform::ReadWholeFile(sandbox.File("typed.vka"), bytes, error));
  // Skips the 514 header bytes to reach the replaced first line.
  EXPECT_EQ(bytes.substr(514, 4), "ZZ\r\n");
  EXPECT_EQ(frame.file_path(), sandbox.File("typed.vka"));
}

TEST_F(FrameFileCommandsTest, ClosingAModifiedWindowAsksAndStaysOpenOnCancel) {
  Start(Book("book.vka"));
  ASSERT_TRUE(WaitFor([&] { return frame.file_path() == sandbox.File("book.vka"); }));
  frame.document().PutLine(0, "ZZ", PutHow::kReplace);
  QString asked;
  // The answer is arranged before close(), which asks its question before it returns.
  pindor::testing::AnswerNextMessage(&asked, QMessageBox::Cancel);
  frame.close();
  EXPECT_EQ(asked.toStdString(), kSaveQuestion);
  EXPECT_TRUE(frame.isVisible());
}

}  // namespace
}  // namespace rovo::ui
