// Search, replace and the copy strings from the keyboard of the real
// window: strings typed into the info band in romaji and in a chord method,
// the replace questions answered from a script.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "rovo/core/screen/info_band.h"
#include "rovo/core/services/copy_buffer.h"
#include "rovo/ui/editor/tests/frame_keys_fixture.h"

namespace rovo::ui::testing {
namespace {

// Answers each message box that opens with the next button of the script
// and keeps its text.
class ScriptedBoxes {
 public:
  explicit ScriptedBoxes(std::deque<QMessageBox::StandardButton> answers)
      : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    // A repeating timer also fires inside the event loop of each modal box, so one object can
    // answer several boxes in a row.
    timer_.start(5);
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick without a message box does nothing. Once the script is empty a further box stays
    // open, so a test needs one answer for each box it expects.
    if (!box || answers_.empty()) return;
    texts_.push_back(box->text().toStdString());
    QAbstractButton* button = box->button(answers_.front());
    // Taken off before the click, so whatever the click sets off already meets the next answer.
    answers_.pop_front();
    // A box without the scripted button is not clicked; the answer is used up all the same.
    if (button) button->click();
  }

  QTimer timer_;
  std::deque<QMessageBox::StandardButton> answers_;
  std::vector<std::string> texts_;
};

class SearchKeys : public FrameKeys {
 protected:
  // Column and row are places on the screen; the line in the book is top + row.
  struct Caret {
    unsigned column, row;
    size_t top;
    bool operator==(const Caret&) const = default;
  };

  // The entry mode is kept outside the frame and would otherwise carry over into the next test.
  ~SearchKeys() override { screen::SetInfoBandEntryMode(0); }

  Caret Where() {
    const BrailleDocument& d = frame().document();
    return {d.CursorColumn(), d.CursorRow(), d.GetTopLine()};
  }
  int Mode() const { return screen::InfoBandEntryMode(); }
  const std::string& Entry() { return frame().document().CurrentCopyString(); }
};

TEST_F(SearchKeys, F6TakesAStringAndCtrlDownFindsIt) {
  // In the second case F and J are held down together, so they enter one cell, C, and not two.
  struct Case {
    const char* name;
    int method;
    const char* typed;
    std::string entry;
  } cases[] = {
      {"romaji", 2, "K A", "*"},
      {"chord in six-dot kana", 3, "F↓ J↓ F↑ J↑", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options().SetSixDotKeyLayout(0);
    Start(c.method, {"AB", "XY", "Q*C"});
    frame().document().SetCaret(0, 0);
    Play("F6");
    EXPECT_EQ(Mode(), 2);
    EXPECT_EQ(Entry(), "");
    Play(c.typed);
    EXPECT_EQ(Entry(), c.entry);
    EXPECT_EQ(frame().document().CopyStringCursor(), 1);
    EXPECT_EQ(Line(0), "AB") << "the band takes the cells, not the book";
    Play("Enter");
    EXPECT_EQ(Mode(), 0);
    // Enter only closes the band; the caret stays until Ctrl+Down starts the search.
    EXPECT_EQ(Where(), (Caret{0, 0, 0}));
    Play("^Down");
    EXPECT_EQ(Where(), (Caret{c.entry == "*" ? 1u : 2u, 0, 2}));
    frame().commands().dispatcher().Reset();
  }
}

TEST_F(SearchKeys, EntryKeysEditTheStringAndEscLeavesIt) {
  Start(2, {"AB", "", ""});
  Play("F6 K A K I Left Left Del Back");
  EXPECT_EQ(Entry(), "<");
  EXPECT_EQ(frame().document().CopyStringCursor(), 0);
  Play("Right N U");
  EXPECT_EQ(Entry(), "<M");
  Play("Esc");
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(Line(0), "AB");
  Play("K A");
  EXPECT_EQ(Line(0), "AB*") << "typing goes to the book again";
}

TEST_F(SearchKeys, ShiftF6ReplacesAllAtOnce) {
  Start(2, {"*A", "B*", ""});
  frame().document().SetCaret(1, 1);
  ScriptedBoxes boxes({QMessageBox::Yes});
  // The first Enter ends the search string, the second the replacement; the question comes after
  // that.
  Play("+F6 K A Enter K I Enter");
  EXPECT_EQ(Line(0), "<A");
  EXPECT_EQ(Line(1), "B<");
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(Where(), (Caret{1, 1, 0}));
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_EQ(boxes.texts()[0], "全部一度に置換しますか？");
  EXPECT_TRUE(frame().document().marks().modified);
}

TEST_F(SearchKeys, ShiftF6OneByOneAnswersEachHit) {
  Start(2, {"*", "*", "*", "*"});
  ScriptedBoxes boxes(
      {QMessageBox::No, QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes, QMessageBox::Cancel});
  Play("+F6 K A Enter K I Enter");
  EXPECT_EQ(Line(0), "<");
  EXPECT_EQ(Line(1), "*");
  EXPECT_EQ(Line(2), "<");
  EXPECT_EQ(Line(3), "*");
  ASSERT_EQ(boxes.texts().size(), 5u);
  EXPECT_EQ(boxes.texts()[1], "置換しますか？");
  EXPECT_EQ(Mode(), 0);
}

TEST_F(SearchKeys, EscWhileTypingTheReplacementStartsAgain) {
  Start(2, {"*", "", ""});
  Play("+F6 K A Enter");
  EXPECT_EQ(Mode(), 4);
  Play("K I Esc");
  // Esc goes back from the replacement, mode 4, to an empty search string, mode 3; only a second
  // Esc leaves the band.
  EXPECT_EQ(Mode(), 3);
  EXPECT_EQ(Entry(), "");
  Play("Esc");
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(Line(0), "*");
}

TEST_F(SearchKeys, CopyStringsComeFromTheBufferWithCtrlKA) {
  Start(2, {"AB CD", "", ""});
  // Column 3 is the C of "AB CD", so the buffer gets "CD" and not the whole line.
  frame().document().SetCaret(3, 0);
  Play("^K G");
  frame().document().SetCaret(0, 1);
  Play("^K A");
  EXPECT_EQ(Mode(), 1);
  EXPECT_EQ(Entry(), "CD");
  Play("Enter");
  EXPECT_EQ(Mode(), 0);
  EXPECT_EQ(Line(1), "CD");
}

}  // namespace
}  // namespace rovo::ui::testing
