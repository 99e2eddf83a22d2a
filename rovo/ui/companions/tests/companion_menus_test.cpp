// The editor window's dictionary, help and about items: help pages open in
// the program's help window, the about box names the program, and the real dictionary
// tool started by the editor shows the entries of the word at the caret.
#include <fcntl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/companions/dictionary/dictionary_protocol.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/companions/about_dialog.h"
#include "rovo/ui/companions/companion_menus.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/window_fixture.h"
#include "rovo/ui/help_opener.h"
#include "rovo/ui/help_window.h"

namespace rovo::ui {
namespace {

class CompanionMenus : public testing::WindowFixture {
 protected:
  CompanionMenus() { InstallCompanionMenus(frame()); }
  ~CompanionMenus() override { SetHelpOpener(nullptr); }
};

TEST_F(CompanionMenus, HelpItemsAndTheHelpKeyOpenTheirPagesInTheHelpFolder) {
  std::vector<std::string> opened;
  SetHelpOpener([&](const std::string& path) { opened.push_back(path); });
  frame().MenuAction(screen::kMenuHelpContents)->trigger();
  frame().MenuAction(screen::kMenuHelpSymbolList)->trigger();
  frame().commands().RunCommand(11);
  ASSERT_EQ(opened.size(), 3u);
  const std::string folder = HelpFolder();
  EXPECT_EQ(opened[0], folder + "index.html");
  EXPECT_EQ(opened[1], folder + "kigou.html");
  EXPECT_EQ(opened[2], folder + "index.html");
}

// Without a web browser the help still opens: in the program's own window,
// at the anchor asked for, from the help folder the settings name.
TEST_F(CompanionMenus, HelpOpensInsideTheProgramFromTheChosenFolderAtItsAnchor) {
  const std::string folder = sandbox_.root() + "/myhelp/";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "index.html")
      << "<html><head><meta charset=\"utf-8\"><title>私の目次</title></head><body>"
         "<h1>自分で置いたヘルプ</h1><p>まえがき</p><h2 id=\"later\">あとの節</h2></body></html>";
  options().SetChosenHelpFolder(folder);
  frame().MenuAction(screen::kMenuHelpContents)->trigger();
  HelpWindow* window = HelpWindow::Current();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->browser()->source().toLocalFile().toStdString(), folder + "index.html");
  EXPECT_TRUE(window->browser()->toPlainText().contains(QString::fromUtf8("自分で置いたヘルプ")));
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("私の目次"));
  EXPECT_EQ(window->focusWidget(), window->browser()) << "the keyboard is in the page";

  OpenHelpPage("index.html#later");
  EXPECT_EQ(HelpWindow::Current(), window) << "one help window";
  EXPECT_EQ(window->browser()->source().fragment(), QStringLiteral("later"));

  // A page that is not there is said, not ignored.
  std::filesystem::remove(folder + "index.html");
  QString said;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->accept();
    }
  });
  frame().MenuAction(screen::kMenuHelpContents)->trigger();
  EXPECT_EQ(said.toStdString(), "ヘルプファイルが見つかりません。\n" + folder + "index.html");
  window->close();
  options().SetChosenHelpFolder("");
}

TEST_F(CompanionMenus, AboutBoxNamesTheProgramAndVersionWithOkOnly) {
  QString seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->objectName(), QStringLiteral("103"));
    for (QLabel* label : box->findChildren<QLabel*>()) seen += label->text() + "\n";
    EXPECT_EQ(box->findChildren<QAbstractButton*>().size(), 1);
    box->accept();
  });
  frame().MenuAction(screen::kMenuHelpAbout)->trigger();
  EXPECT_TRUE(seen.contains(QString::fromUtf8("ろーぼ V1.04"))) << seen.toStdString();
  EXPECT_TRUE(seen.contains(QString::fromUtf8("1.04")));
}

#ifdef ROVODIC_PROGRAM
std::string ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits while the events of this window are handled.
bool WaitFor(const std::function<bool()>& done, int seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// This process's standard error into a file while it lives: a program
// started meanwhile keeps writing its own there.
class StandardErrorInto {
 public:
  explicit StandardErrorInto(const std::string& path) : saved_(dup(2)) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~StandardErrorInto() {
    dup2(saved_, 2);
    close(saved_);
  }
  StandardErrorInto(const StandardErrorInto&) = delete;
  StandardErrorInto& operator=(const StandardErrorInto&) = delete;

 private:
  int saved_;
};

TEST_F(CompanionMenus, RealToolStartedForTheWordAtTheCaretShowsItsEntries) {
  // What the tool shows comes on its standard error with ROVODIC_DEBUG.
  const std::string log = sandbox_.File("shown.log");
  setenv("ROVODIC_DEBUG", "1", 1);
  options().SetDictionaryFolder(std::filesystem::path(ROVODIC_PROGRAM).parent_path().string());
  ShowLines({"[3F0 [T\"U"});  // こーえん ことば
  {
    StandardErrorInto tool_output(log);
    frame().MenuAction(screen::kMenuToolDictionaryWord)->trigger();
  }
  // The tool reads its dictionary first; on a busy machine that takes a while.
  EXPECT_TRUE(WaitFor([&] { return ReadLog(log).find("entry\t公園\t") != std::string::npos; }, 60))
      << ReadLog(log);

  // Now running: the next word goes through the text file and a request.
  frame().document().SetCaret(5, 0);
  frame().MenuAction(screen::kMenuToolDictionaryWord)->trigger();
  EXPECT_TRUE(WaitFor([&] { return ReadLog(log).find("entry\t言葉\t") != std::string::npos; }, 30))
      << ReadLog(log);
  EXPECT_EQ(platform::SjisToUtf8(ReadLog(dictionary::TextFilePath())), "ことば");

  platform::WindowBus bus;
  auto tool = bus.FindWindow(std::nullopt, platform::Utf8ToSjis(protocols::dictionary::kToolTitle));
  ASSERT_TRUE(tool);
  bus.PostMessage(*tool, platform::kCloseMessage);
  EXPECT_TRUE(WaitFor([&] { return !bus.IsAlive(*tool); }, 10));
  unsetenv("ROVODIC_DEBUG");
}
#endif

}  // namespace
}  // namespace rovo::ui
