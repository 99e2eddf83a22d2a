// The tool's window by keyboard alone: every control that takes the focus is
// reached by Tab and has an accessible name; Enter in the search field looks
// up, the bus requests reach it, Escape closes.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "companions/rovodic/dictionary_window.h"
#include "companions/rovodic/search_panel.h"
#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/companions/dictionary/dictionary_protocol.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"

namespace rovodic {
namespace {

// Made on first use and never deleted, so it outlives every window of the tests. QApplication
// keeps a reference to argc and uses argv for its whole life, which is why both are static.
QApplication& App() {
  static int argc = 1;
  static char name[] = "dictionary_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class Window : public ::testing::Test {
 protected:
  // The application must exist before any widget is made. The events are processed so that the
  // window is shown and active before a test asks for the focus.
  Window() {
    App();
    window_ = std::make_unique<DictionaryWindow>();
    window_->show();
    window_->activateWindow();
    QApplication::processEvents();
  }
  // Declared before the window, so the sandbox is in place when the window is built and is removed
  // only after it is gone.
  rovo::testing::Sandbox sandbox_;
  std::unique_ptr<DictionaryWindow> window_;
};

TEST_F(Window, TabReachesEveryControlAndEachHasAName) {
  std::set<QWidget*> reached;
  window_->search_field()->setFocus();
  QWidget* first = window_->search_field();
  // Tab normally ends the loop by coming back to a widget already seen; the limit of 40 stops it
  // if that never happens.
  for (int i = 0; i < 40; ++i) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    if (!reached.insert(w).second) break;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
    QTest::keyClick(w, Qt::Key_Tab);
  }
  EXPECT_TRUE(reached.count(first));
  EXPECT_TRUE(reached.count(window_->entry_list()));
  EXPECT_TRUE(reached.count(window_->search_panel()->hit_list()));
  EXPECT_TRUE(reached.count(window_->search_panel()->folder_list()));
  EXPECT_GE(reached.size(), 10u);
  // The audit returns its faults as text, so an empty string means it found none.
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(window_.get()), "");
}

TEST_F(Window, EnterLooksUpAndRequestsFromTheEditorArriveThroughTheTextFile) {
  window_->search_field()->setText(QString::fromUtf8("こうえん"));
  QTest::keyClick(window_->search_field(), Qt::Key_Return);
  ASSERT_GT(window_->entry_list()->topLevelItemCount(), 3);
  EXPECT_EQ(QApplication::focusWidget(), window_->entry_list());
  QDir().mkpath(ROVODIC_SCREENSHOT_DIR);
  window_->grab().save(QString(ROVODIC_SCREENSHOT_DIR) + "/lookup.png");

  // The editor's requests over the bus, each after its text file.
  platform::WindowBus bus;
  // A second bus connection finds the window by its Shift-JIS title, as the editor would from its
  // own process.
  auto tool = bus.FindWindow(std::nullopt, platform::Utf8ToSjis(protocols::dictionary::kToolTitle));
  ASSERT_TRUE(tool);
  auto request = [&](const std::string& sjis, uint32_t message) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the message that makes the window read it.
    std::ofstream(rovo::dictionary::TextFilePath(), std::ios::binary) << sjis;
    bus.PostMessage(*tool, message);
    // Delivery is asynchronous, so events are run for about a second (100 rounds of 10 ms) before
    // the result is checked.
    for (int i = 0; i < 100; ++i) {
      QApplication::processEvents();
      QTest::qWait(10);
    }
  };
  request(platform::Utf8ToSjis("はし"), protocols::dictionary::kLookUp);
  EXPECT_EQ(window_->search_field()->text(), QString::fromUtf8("はし"));
  // findItems searches the first column, which holds the written form.
  EXPECT_FALSE(
      window_->entry_list()->findItems(QString::fromUtf8("橋"), Qt::MatchExactly).isEmpty());
  // 0x82 opens a two-byte character, but 0x20 cannot be its second byte, so the text is refused
  // and the field keeps はし.
  request("\x82\x20\xff", protocols::dictionary::kLookUp);
  EXPECT_TRUE(window_->status_line()->text().contains(QString::fromUtf8("シフトJIS")));
  EXPECT_EQ(window_->search_field()->text(), QString::fromUtf8("はし"));
  request("", protocols::dictionary::kOpenInput);
  EXPECT_EQ(QApplication::focusWidget(), window_->search_field());
}

TEST_F(Window, EscapeCloses) {
  QTest::keyClick(window_->search_field(), Qt::Key_Escape);
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace rovodic
