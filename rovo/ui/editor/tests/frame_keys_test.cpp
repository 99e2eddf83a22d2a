// Keyboard sessions in the real editor window: Qt key events go in at the
// focus widget, and the commands that ran, the document's cells and the title
// come out.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "rovo/core/input/input_method_commands.h"
#include "rovo/core/screen/title.h"
#include "rovo/ui/editor/tests/frame_keys_fixture.h"

namespace rovo::ui::testing {
namespace {

// The caret starts behind "ABC", and the complete list of command numbers is compared, so a
// command that runs twice or in addition fails the case as well.
TEST_F(FrameKeys, KeySequencesRunTheirCommands) {
  struct Case {
    const char* name;
    int method;
    const char* keys;
    std::vector<int> commands;
  };
  // An empty list means the keys must run nothing, either because they only type or because the
  // prefix found no partner. For "^K K" the fixture sends Ctrl and K down and up, then K down and
  // up, and the whole sequence may report 8 just once.
  const Case cases[] = {
      {"plain caret key", 2, "Down", {48}},
      {"Ctrl with a letter", 2, "^D", {49}},
      {"Ctrl+K then K, on the release of K", 2, "^K K", {8}},
      {"Ctrl+Q then R", 2, "^Q R", {14}},
      {"Ctrl+K then Ctrl+K held: the second K is the pair", 2, "^K ^K", {8}},
      {"End then X", 2, "End X", {107}},
      {"End then A runs nothing", 2, "End A", {}},
      {"Esc then S", 2, "Esc S", {1}},
      {"Esc then a small n drops the prefix", 2, "Esc n", {}},
      {"Shift with a caret key", 2, "+Right", {58}},
      {"Shift with a letter only types", 2, "+A", {}},
      {"Alt with C centres", 2, "!C", {81}},
      {"F10 is the input method, not the menu", 2, "F10", {10}},
      {"Tab switches romaji and alphanumeric-kana", 2, "Tab", {44}},
      {"six-dot layout 0: B is down", 0, "B", {48}},
      {"six-dot layout 0: A is left by the fallback", 3, "A", {50}},
      {"six-dot: Enter is a new line", 3, "Enter", {67}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options().SetSixDotKeyLayout(0);
    Start(c.method, {"ABC", "DEF", "GHI"});
    // The fixture's observer only appends, so numbers from the previous case have to go first.
    ran_.clear();
    Play(c.keys);
    EXPECT_EQ(ran_, c.commands);
    // A prefix left waiting by one case would otherwise swallow the first key of the next.
    frame().commands().dispatcher().Reset();
  }
}

// Each case types at the end of `line` and compares the cells of the first line, so "A" followed
// by Space must give "A " with the blank kept.
TEST_F(FrameKeys, TypingGivesCells) {
  struct Case {
    const char* name;
    int method;
    std::string line;
    const char* keys;
    std::string line_after;
    int follow_level = 0;
  };
  // Arrows split a key into press and release, so overlapping keys form one chord: F and J held
  // together give the single cell C, while F alone and then D with F give A and B. One key can
  // also yield two cells, as 1 after "* " gives "#A". In "K A K I Back" the second syllable's cell
  // is removed again, leaving "*".
  const Case cases[] = {
      {"contracted syllable", 2, "", "K Y A", "@*"},
      {"three-letter shi", 2, "", "S H I", "\\"},
      {"NN is one n", 2, "", "N N", "0"},
      {"small letters type as romaji", 2, "", "k a", "*"},
      {"chord F+J in six-dot kana", 3, "", "F↓ J↓ F↑ J↑", "C"},
      {"chord released in the other order, six-dot romaji", 0, "", "J↓ F↓ F↑ J↑", "C"},
      {"two chords after each other", 3, "", "F↓ F↑ D↓ F↓ D↑ F↑", "AB"},
      {"space in six-dot types a blank cell", 3, "A", "Space", "A "},
      {"alphanumeric-kana letter", 1, "", "k", "K"},
      {"Esc drops the pending keys", 2, "", "K Y Esc A", "A"},
      {"the letter run's sign at follow level 1", 1, "", "b", ";B", 1},
      {"number sign before a digit at follow level 1", 2, "* ", "1", "* #A", 1},
      {"backspace after typing", 2, "", "K A K I Back", "*"},
      {"Ctrl+K prefix keys type nothing", 2, "", "^K K", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options().SetSixDotKeyLayout(0);
    Start(c.method, {c.line, "", ""}, c.follow_level);
    Play(c.keys);
    EXPECT_EQ(Line(0), c.line_after);
    // Nothing may be left waiting, also after Esc: K and Y are dropped, and the A that follows
    // types on its own.
    EXPECT_EQ(frame().commands().pending_keys(), "");
    frame().commands().dispatcher().Reset();
  }
}

// K and Y alone are no syllable yet, so the line stays empty while the keys are held. O completes
// them to two cells, which puts the caret at column 2.
TEST_F(FrameKeys, PendingKeysWaitAndTheNextKeysFinishThem) {
  Start(2, {"", "", ""});
  Play("K Y");
  EXPECT_EQ(Line(0), "");
  EXPECT_EQ(frame().commands().pending_keys(), "KY");
  Play("O");
  EXPECT_EQ(Line(0), "@[");
  EXPECT_EQ(frame().document().CursorColumn(), 2u);
}

TEST_F(FrameKeys, EnterThenTypingGoesToTheNextLine) {
  Start(2, {"*", "", ""});
  Play("Enter K A");
  EXPECT_EQ(Line(0), "*");
  EXPECT_EQ(Line(1), "*");
}

TEST_F(FrameKeys, TitleFollowsTheInputMethod) {
  Start(2, {"", "", ""});
  // The spaces on both sides keep the code from matching inside a longer word of the title.
  auto shows = [this](int method) {
    const std::string code = screen::InputMethodCode(method, 0, 0);
    return frame().windowTitle().contains(QString::fromStdString(" " + code + " "));
  };
  EXPECT_TRUE(shows(kRomaji)) << frame().windowTitle().toStdString();
  Play("F10");
  EXPECT_EQ(frame().document().InputMethod(), kAlphanumericKana);
  EXPECT_TRUE(shows(kAlphanumericKana)) << frame().windowTitle().toStdString();
  Play("Tab");
  EXPECT_TRUE(shows(kRomaji)) << frame().windowTitle().toStdString();
}

TEST_F(FrameKeys, CommandNotOfferedShowsItsNotice) {
  Start(2, {"", "", ""});
  QString caption, text;
  // Queued before the keys are played because the notice is modal: Play does not return until it
  // closes, and the timer fires in the dialog's own event loop. If no dialog is up, both strings
  // stay empty and the checks below fail.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    caption = dialog->windowTitle();
    for (QLabel* label : dialog->findChildren<QLabel*>()) text += label->text();
    dialog->close();
  });
  Play("^L E");
  EXPECT_EQ(caption, QString::fromUtf8("No.037:NABCC表示"));
  EXPECT_EQ(text, QString::fromUtf8("ただいま制作中です。もうしばらくお待ち下さい。"));
  // The dialog took nothing from the document or the keys after it.
  Play("K A");
  // With no focus widget left after the dialog, the fixture sends these keys to the client area.
  EXPECT_EQ(Line(0), "*");
}

}  // namespace
}  // namespace rovo::ui::testing
