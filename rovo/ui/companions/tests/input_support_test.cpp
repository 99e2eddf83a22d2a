// The input-support list in a real editor window on the offscreen platform,
// with the real library: Ctrl+Space, the keys that choose and filter, Enter
// inserting the phrase as typed, the requests answered over the window bus,
// and the phrase window's edits reaching the word file and the list.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "hintora.h"
#include "hintora_word_file.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/companions/input_support_ui.h"
#include "rovo/ui/companions/phrase_window.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/frame_keys_fixture.h"
#include "tests/support/accessibility_audit.h"

namespace rovo::ui {
namespace {

using Phrases = std::vector<std::string>;

void WriteWords(const Phrases& phrases) {
  platform::FileError error;
  ASSERT_TRUE(hintora::WriteWordFile(InputSupportWordFile(), phrases, error));
}

bool Showing() {
  return HintoraIsShowing() != 0;
}

std::string Chosen() {
  char buffer[HINTORA_PHRASE_BUFFER];
  HintoraChosenPhrase(buffer);
  return buffer;
}

class InputSupportKeys : public testing::FrameKeys {
 protected:
  InputSupportKeys() { WriteWords({"KAIGI", "KAISHA", "KARE"}); }
  // The caret at the end of the single line.
  void StartOn(const std::string& line, int method = 2) {
    Start(method, {line, "  NO"});
    frame().document().SetInsertMode(1);
  }
  FrameInputSupport support_{frame()};
};

TEST_F(InputSupportKeys, CtrlSpaceDownEnterInsertsThePhraseAsTyped) {
  StartOn("KAI");
  Play("^Space");
  ASSERT_TRUE(Showing());
  EXPECT_EQ(Chosen(), "GI");
  Play("Down");  // the list's, not the caret's
  EXPECT_EQ(frame().document().CursorRow(), 0u);
  EXPECT_EQ(Chosen(), "SHA");
  Play("Enter");
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Line(0), "KAISHA");
  EXPECT_EQ(Line(1), "  NO");  // no line was broken
  EXPECT_EQ(frame().document().CursorColumn(), 6u);
  EXPECT_TRUE(frame().document().marks().modified);
  EXPECT_NE(frame().windowTitle().indexOf(QStringLiteral("*")), -1)
      << frame().windowTitle().toStdString();
  Play("Enter");  // with no list, Enter is the editor's again
  EXPECT_EQ(Line(0), "KAISHA");
  EXPECT_EQ(frame().document().CursorRow(), 1u);
}

TEST_F(InputSupportKeys, DeletionAndSideStepsFilterOtherKeysAndFocusChangesHide) {
  StartOn("KAIS");
  Play("^Space");
  EXPECT_EQ(Chosen(), "HA");
  Play("Back");
  EXPECT_EQ(Line(0), "KAI");
  EXPECT_EQ(Chosen(), "GI");
  Play("Left Left");
  EXPECT_EQ(Chosen(), "AIGI");  // for "K"
  Play("Right");
  EXPECT_EQ(Chosen(), "IGI");
  Play("Back Back");  // no word before the caret: the list goes
  EXPECT_FALSE(Showing());

  StartOn("KA");
  Play("^Space");
  ASSERT_TRUE(Showing());
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&frame(), &deactivate);
  EXPECT_FALSE(Showing());

  // Escape hides the list and is not taken as the start of an Esc command.
  Play("^Space Esc");
  EXPECT_FALSE(Showing());
  Play("Enter");
  EXPECT_EQ(Line(0), "KA");
  EXPECT_EQ(frame().document().CursorRow(), 1u);
}

TEST_F(InputSupportKeys, NothingInTheSixKeyMethodsAndTheMenuItemsGreyed) {
  StartOn("KAI", 0);
  Play("^Space");
  EXPECT_FALSE(Showing());
  frame().RefreshMenus();
  EXPECT_FALSE(frame().MenuAction(screen::kMenuToolInputSupport)->isEnabled());
  EXPECT_FALSE(frame().MenuAction(screen::kMenuToolInputSupportPhrases)->isEnabled());
  frame().document().SetInputMethod(1);
  frame().RefreshMenus();
  EXPECT_TRUE(frame().MenuAction(screen::kMenuToolInputSupport)->isEnabled());
  EXPECT_TRUE(frame().MenuAction(screen::kMenuToolInputSupportPhrases)->isEnabled());
}

TEST_F(InputSupportKeys, PhraseWindowEditsAreSavedAndReachTheList) {
  StartOn("KAZ");
  frame().MenuAction(screen::kMenuToolInputSupportPhrases)->trigger();
  PhraseWindow& window = support_.phrase_window();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("入力支援語句編集 "));
  EXPECT_EQ(window.list().count(), 3);
  std::vector<std::string> offered;
  std::string answer;
  window.SetAskPhrase([&](const QString&, const std::string& cells) {
    offered.push_back(cells);
    return std::optional<std::string>(answer);
  });
  answer = "KAZE";
  window.AddPhrase();
  EXPECT_EQ(offered.back(), "KAZ");  // the word before the editor's caret
  answer = "KAZEN";
  window.list().setCurrentRow(3);
  ASSERT_EQ(window.PhraseAt(3), "KAZE");
  window.EditPhrase();
  EXPECT_EQ(offered.back(), "KAZE");
  EXPECT_EQ(hintora::ReadWordFile(InputSupportWordFile()).contents.phrases,
            (Phrases{"KAIGI", "KAISHA", "KARE", "KAZEN"}));

  // The list reads the saved file.
  window.hide();
  frame().activateWindow();
  frame().client().setFocus();
  QApplication::processEvents();
  Play("^Space");
  EXPECT_EQ(Chosen(), "EN");
  Play("Enter");
  EXPECT_EQ(Line(0), "KAZEN");

  window.list().setCurrentRow(0);
  window.DeletePhrase();
  EXPECT_EQ(hintora::ReadWordFile(InputSupportWordFile()).contents.phrases,
            (Phrases{"KAISHA", "KARE", "KAZEN"}));
  EXPECT_EQ(window.PhraseAt(window.list().currentRow()), "KAISHA");
}

TEST_F(InputSupportKeys, EveryControlOfThePhraseWindowIsReachedByTabAndNamed) {
  PhraseWindow& window = support_.phrase_window();
  window.ShowActive();
  QApplication::processEvents();
  std::vector<QWidget*> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->focusPolicy() & Qt::TabFocus) controls.push_back(w);
  }
  ASSERT_EQ(controls.size(), 5u);  // the list and four buttons
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(&window), "");
  std::set<QWidget*> reached;
  for (int i = 0; i < 6; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    reached.insert(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(reached, std::set<QWidget*>(controls.begin(), controls.end()));
}

TEST_F(InputSupportKeys, TheEntryDialogTakesSmallLettersAsCellsAndShowsTheReading) {
  StartOn("KA");
  PhraseWindow& window = support_.phrase_window();
  window.ShowActive();
  QString reading, spoken;
  std::string faults = "not shown";
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    faults = rovo::testing::AccessibilityFaultText(dialog);
    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("KA"));  // the word before the caret
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("kaze"));
    // The reading is read by its words: they are the label's name, and what
    // the label is stays its description.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->accessibleDescription() != QString::fromUtf8("語句の読み")) continue;
      reading = label->text();
      spoken = label->accessibleName();
    }
    QTest::keyClick(edit, Qt::Key_Return);
  });
  window.AddPhrase();
  EXPECT_EQ(faults, "");
  EXPECT_FALSE(reading.isEmpty());
  EXPECT_EQ(spoken, reading);
  EXPECT_EQ(hintora::ReadWordFile(InputSupportWordFile()).contents.phrases,
            (Phrases{"KAIGI", "KAISHA", "KARE", "KAZE"}));
}

// A window on the window bus: the library asks it for the copy string and
// the last deleted line, and its answers become phrases of the list.
TEST(InputSupportRequests, TheWindowAnswersOverTheBus) {
  testing::App();
  rovo::testing::Sandbox sandbox;
  WriteWords({"KARE"});
  EditorFrame frame;
  ASSERT_NE(frame.bus_window(), nullptr);
  FrameInputSupport support(frame);
  frame.show();
  frame.activateWindow();
  QApplication::processEvents();
  BrailleDocument& d = frame.document();
  d.SetInputMethod(2);
  frame.options().SetPageLineProcessing(0);
  d.body().clear();
  d.page_lines().clear();
  d.body().push_back("KA");
  d.SetCaret(2, 0);
  d.SetCurrentCopyString("KASA");
  DeleteBuffer().PushLineGroup({"KAZE DESU", "NO"});
  auto wait_for = [](const std::string& chosen) {
    for (int i = 0; i < 100 && Chosen() != chosen; ++i) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Chosen();
  };
  support.ShowList();
  EXPECT_EQ(wait_for("SA"), "SA");  // the copy string comes first
  support.ShowList();               // asked again: the last deleted line too
  for (int i = 0; i < 100 && DeleteBuffer().GroupCount() > 0; ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(DeleteBuffer().GroupCount(), 0);  // the editor handed its group over
  HintoraFilterList("KAZ");
  EXPECT_EQ(wait_for("E DESU"), "E DESU");  // its first line only
  HintoraFilterList("NO");
  EXPECT_EQ(Chosen(), "");
}

}  // namespace
}  // namespace rovo::ui
