// The short-text windows as a user meets them: keys and clicks go in, the
// store, its file, the selection and what is drawn come out.
#include "rovo/core/shorttext/short_text_view.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "rovo/core/keys/virtual_keys.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/screen/row_drawing.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using namespace keys;
using testing::Sandbox;
using testing::ScriptedMessages;

// Keys are two bytes wide: a one-byte half-width kana is padded with a blank, while a voiced key
// such as "\xB6\xDE" uses the second byte for its mark.
const std::string kA = "\xB1 ";  // ｱ, entry 1 of a QPN store

// Keeps the last value or a tally of what the view asked for. Only foreground works the other way:
// a test sets it and the view reads it.
struct FakeHost : ShortTextHost {
  void Repaint() override { ++repaints; }
  void SetCaret(std::optional<screen::PixelRect> box) override { caret = box; }
  void SetTitle(const std::string& t) override { title = t; }
  void SetScrollRange(int maximum) override { scroll_max = maximum; }
  void SetScrollPosition(int position) override { scroll_pos = position; }
  bool IsForeground() const override { return foreground; }
  void Hide() override { hidden = true; }
  void RunMenuCommand(int id) override { menu.push_back(id); }
  void InsertIntoDocument(const std::string& cells) override { inserted.push_back(cells); }
  void InputMethodChanged() override { ++method_changes; }

  int repaints = 0;
  std::optional<screen::PixelRect> caret;
  std::string title;
  // -1 is no value the view should report, so a test can tell a missing call from a range or
  // position of 0.
  int scroll_max = -1;
  int scroll_pos = -1;
  bool foreground = true;
  bool hidden = false;
  std::vector<int> menu;
  std::vector<std::string> inserted;
  int method_changes = 0;
};

// One short-text window with its own store, document and sandbox file. Members are initialised in
// declaration order, so sandbox must precede path and store, and options must precede document and
// store. The view is declared last and so destroyed first, while the objects it refers to still
// exist.
struct Window {
  explicit Window(ShortTextWindowKind kind, int method = 2) : document(options) {
    options.SetShortTextFileType(kShortTextTypeQpn);
    options.SetDisplayFormat(0);
    options.SetCellSpacing(1);
    document.SetInputMethod(method);
    document.SetFollowLevel(0);
    // The file does not exist yet and opening does not create it, so Saved() stays false until an
    // edit is written.
    store.OpenFile(path);
    view = std::make_unique<ShortTextView>(kind, store, document, host);
    // Cells 10 pixels wide with a spacing of 1 give the 11-pixel column pitch, and rows are 20
    // pixels high; the coordinates in the tests rest on these numbers.
    view->SetMetrics({10, 20, 0});
    view->Resize(20 * 20);  // 20 rows
  }
  // Puts the value straight into the store, which writes no file, then walks there by keys. The
  // moves are relative, so the selection must still be on entry 0, and the column must lie within
  // the value or the loop does not end.
  void Select(size_t entry, const std::string& value, unsigned column) {
    store.SetValueAt(entry, value);
    for (size_t i = 0; i < entry; ++i) view->KeyDown(kVkDown, false, false);
    while (view->entry_column() < column) view->KeyDown(kVkRight, false, false);
  }
  void Type(const std::string& keys) {
    for (char c : keys) view->Character(static_cast<unsigned char>(c));
  }
  // Presses all the keys before releasing the first, so that they count as one chord and not as
  // separate cells.
  void Chord(std::initializer_list<unsigned> keys) {
    for (unsigned k : keys) view->KeyDown(k, false, false);
    for (unsigned k : keys) view->KeyUp(k);
  }
  std::string Value(size_t entry) { return store.EntryAt(entry)->value; }
  bool Saved() { return std::filesystem::exists(path); }

  Sandbox sandbox;
  OptionStore options;
  ScriptedMessages messages;
  BrailleDocument document;
  std::string path = sandbox.File("s.qpn");
  ShortTextStore store{options, messages, sandbox.root() + "/runtime/"};
  FakeHost host;
  std::unique_ptr<ShortTextView> view;
};

// One edit of entry ｱ in a fresh window. With method 0 the keys are virtual keys held together,
// except a lone blank, which is sent as a character.
struct TypingCase {
  const char* name;
  int method;
  std::string value;  // of entry ｱ before typing
  unsigned column;
  std::string keys;
  // 0 puts one blank after a sentence's period, 1 puts two: "*" becomes "*4 " or "*4  ".
  int space_after_period;
  std::string value_after;
  unsigned column_after;
};

// clang-format off
const TypingCase kTypingCases[] = {
    {"romaji kana", 2, "", 0, "KA", 0, "*", 1},
    {"period after kana: one blank", 2, "*", 1, ".", 0, "*4 ", 3},
    {"period after kana: two blanks", 2, "*", 1, ".", 1, "*4  ", 4},
    {"period inside a number: no blank", 2, "#A", 2, ".", 0, "#A4", 3},
    {"comma after kana: one blank", 2, "*", 1, ",", 0, "*; ", 3},
    {"comma inside a number: no blank", 2, "#A", 2, ",", 0, "#A;", 3},
    {"capital letter after a blank, follow level ignored", 1, " ", 1, "A", 0, " ;,A", 4},
    {"small letter opens a run", 1, "", 0, "b", 0, ";B", 2},
    {"small letter inside a run", 1, ";A", 2, "b", 0, ";AB", 3},
    {"capital after a capital letter doubles the sign", 1, ";,A", 3, "B", 0, ";,,AB", 5},
    {"capital right after the run sign", 1, ";", 1, "B", 0, ";,B", 3},
    {"small letter after double capital", 1, ";,,AB", 5, "c", 0, ";,,AB;C", 7},
    {"kana after a run takes the connector", 1, ";AB", 3, "\xB6", 0, ";AB-*", 5},
    {"digit opens a number", 2, "", 0, "1", 0, "#A", 2},
    {"digit inside a number", 2, "#A", 2, "2", 0, "#AB", 3},
    {"period in a number becomes the decimal point", 2, "#A4", 3, "2", 0, "#A1B", 4},
    {"digit after an apostrophe at the start", 2, "'", 1, "1", 0, "#'A", 3},
    {"digit after an apostrophe behind a cell", 2, "*'", 2, "1", 0, "*'#A", 4},
    {"kana key with voicing mark combines in the value", 2, "", 0, "\xB6\xDE", 0, "\"*", 2},
    {"typed into a full value: the last cells fall off", 2,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", 0, "KA", 0, "*ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE", 1},
    {"six-dot chord inserts at the column", 0, "AC", 1, "FD", 0, "ABC", 2},
    {"six-dot space inserts a blank", 0, "AB", 2, " ", 0, "AB ", 3},
};
// clang-format on

TEST(ShortTextRegistration, TypingRulesMakeTheValue) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.name);
    Window w(ShortTextWindowKind::kRegister, c.method);
    w.options.SetSpaceAfterPeriod(c.space_after_period);
    w.Select(1, c.value, c.column);
    // Stops the test when the caret is not where the case needs it, as the results below would
    // then mean nothing.
    ASSERT_EQ(w.view->entry_column(), c.column);
    if (c.method == 0 && c.keys != " ") {
      std::vector<unsigned> keys(c.keys.begin(), c.keys.end());
      for (unsigned k : keys) w.view->KeyDown(k, false, false);
      for (unsigned k : keys) w.view->KeyUp(k);
    } else {
      w.Type(c.keys);
    }
    // Typing can rewrite cells before the caret: in "#A4" the period 4 turns into the decimal
    // point 1 once the digit 2 follows, giving "#A1B". In a full value of 32 cells the new "*"
    // pushes the final F out.
    EXPECT_EQ(w.Value(1), c.value_after);
    // The column moves by the cells added, not by the keys typed: B after ";,A" adds a second
    // capital sign as well as the letter, so 3 becomes 5.
    EXPECT_EQ(w.view->entry_column(), c.column_after);
    EXPECT_EQ(w.view->pending(), "");
    // Every change is in the file at once.
    ShortTextStore reread(w.options, w.messages, "/nonexistent/");
    // A second store has only the file to go by, so a change held just in the first store's memory
    // would fail here.
    reread.OpenFile(w.path);
    EXPECT_EQ(reread.ValueOf(kA), c.value_after);
  }
}

// An accepted edit is written at once, so the absence of the file shows that nothing was
// committed.
TEST(ShortTextRegistration, RefusedEditsLeaveTheFileAlone) {
  // A full value takes no chord cell and no blank.
  Window full(ShortTextWindowKind::kRegister, 0);
  // 32 cells is the limit of a value. Typed kana shift the last cells out, but chord cells and
  // blanks are refused instead.
  const std::string value(32, 'A');
  full.Select(1, value, 3);
  full.Chord({'F', 'D'});
  full.Type(" ");
  EXPECT_EQ(full.Value(1), value);
  EXPECT_FALSE(full.Saved());

  // Backspace at column 0 and Delete at the end change nothing.
  Window edit(ShortTextWindowKind::kRegister);
  edit.Select(1, "AB", 0);
  edit.view->KeyDown(kVkBack, false, false);
  // Shift+Right jumps to the end of the value, here column 2, where Delete has no cell to remove.
  edit.view->KeyDown(kVkRight, true, false);
  edit.view->KeyDown(kVkDelete, false, false);
  EXPECT_EQ(edit.Value(1), "AB");
  EXPECT_FALSE(edit.Saved());
  // The counter-check: from the same column Backspace does remove B, and the file appears.
  edit.view->KeyDown(kVkBack, false, false);
  EXPECT_EQ(edit.Value(1), "A");
  EXPECT_TRUE(edit.Saved());
}

TEST(ShortTextRegistration, PendingKeysShowAndGoWithBackspaceOrEscape) {
  Window w(ShortTextWindowKind::kRegister);
  w.Select(1, "AB", 1);
  w.Type("K");
  EXPECT_EQ(w.view->pending(), "K");
  const screen::DisplayList list = w.view->Draw(500, 400);
  // The pending keys are drawn after everything else, so they lie over the cells at the caret.
  const screen::DrawOp& last = list.ops.back();
  // The text is padded to two characters, so "K" is drawn with a blank behind it.
  EXPECT_EQ(last.text, u"K ");
  EXPECT_EQ(last.colour, kShortTextPending);
  EXPECT_EQ(last.x, 20 + 11);  // value x + one column
  EXPECT_EQ(last.y, 20);
  // Backspace takes the pending key first; the A before the caret stays.
  w.view->KeyDown(kVkBack, false, false);
  EXPECT_EQ(w.view->pending(), "");
  EXPECT_EQ(w.Value(1), "AB");
  w.Type("K");
  // The first Escape only drops the pending key. The second finds nothing pending and hides the
  // window.
  w.view->KeyDown(kVkEscape, false, false);
  EXPECT_FALSE(w.host.hidden);
  w.view->KeyDown(kVkEscape, false, false);
  EXPECT_TRUE(w.host.hidden);
}

TEST(ShortTextRegistration, TabSwitchesOnlyTheKeyboardMethods) {
  // Pairs of the method before and after Tab: 1 and 2 change places, 0 and 3 stay as they are.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 1}, {0, 0}, {3, 3}};
  for (const auto& [before, after] : cases) {
    Window w(ShortTextWindowKind::kRegister, before);
    w.view->KeyDown(kVkTab, false, false);
    EXPECT_EQ(w.document.InputMethod(), after);
  }
}

TEST(ShortTextWindow, SelectionMovesAndScrollsWithinTheList) {
  Window w(ShortTextWindowKind::kRegister);
  ShortTextView& v = *w.view;
  // The list has 73 entries and 20 rows show, so the last possible top entry is 53.
  EXPECT_EQ(w.host.scroll_max, 73 - 20);
  // Down past the last visible row scrolls.
  for (int i = 0; i < 20; ++i) v.KeyDown(kVkDown, false, false);
  // Nineteen presses bring the selection to row 19; the twentieth leaves the row and moves the top
  // to 1.
  EXPECT_EQ(v.top_entry(), 1);
  EXPECT_EQ(v.selected_row(), 19);
  // Up on row 0 scrolls up one entry.
  for (int i = 0; i < 20; ++i) v.KeyDown(kVkUp, false, false);
  EXPECT_EQ(v.top_entry(), 0);
  EXPECT_EQ(v.selected_row(), 0);
  // Down on the last entry stays.
  v.KeyDown(kVkEnd, false, false);
  // Entry 72 is top 53 plus row 19.
  EXPECT_EQ(v.SelectedEntry(), 72u);
  v.KeyDown(kVkDown, false, false);
  EXPECT_EQ(v.SelectedEntry(), 72u);
  EXPECT_EQ(v.top_entry(), 53);
  v.KeyDown(kVkHome, false, false);
  EXPECT_EQ(v.SelectedEntry(), 0u);

  // A line scroll keeps the selected entry while it stays visible: top 5, row 3 is entry 8, and so
  // is top 4, row 4. On the edge row the row stays and the entry changes. When the top cannot
  // move, the selection moves by one instead. Page and thumb scrolling keep the row, and the top
  // is clamped to 0 to 53, as in 40 + 20 giving 53.
  struct ScrollCase {
    int top, row;
    ShortTextScroll action;
    int position;
    int top_after, row_after;
  } cases[] = {
      {5, 3, ShortTextScroll::kLineUp, 0, 4, 4},
      {0, 3, ShortTextScroll::kLineUp, 0, 0, 2},
      {5, 19, ShortTextScroll::kLineUp, 0, 4, 19},
      {5, 3, ShortTextScroll::kLineDown, 0, 6, 2},
      {53, 3, ShortTextScroll::kLineDown, 0, 53, 4},
      {53, 19, ShortTextScroll::kLineDown, 0, 53, 19},
      {30, 3, ShortTextScroll::kPageUp, 0, 10, 3},
      {5, 3, ShortTextScroll::kPageUp, 0, 0, 3},
      {30, 3, ShortTextScroll::kPageDown, 0, 50, 3},
      {40, 3, ShortTextScroll::kPageDown, 0, 53, 3},
      {0, 3, ShortTextScroll::kThumbReleased, 17, 17, 3},
  };
  for (const ScrollCase& c : cases) {
    // Sets the starting state through the public events: the thumb fixes the top, then the click
    // picks the row, which counts from that top.
    v.Scroll(ShortTextScroll::kThumbReleased, c.top);
    v.Click(0, c.row * 20);
    v.Scroll(c.action, c.position);
    EXPECT_EQ(v.top_entry(), c.top_after) << c.top << "," << c.row;
    EXPECT_EQ(v.selected_row(), c.row_after) << c.top << "," << c.row;
    EXPECT_EQ(w.host.scroll_pos, c.top_after);
  }
}

TEST(ShortTextWindow, ClicksSelectRowAndColumn) {
  Window w(ShortTextWindowKind::kRegister);
  w.store.SetValueAt(2, "ABCD");
  // Value x is 20, each column 11 pixels.
  w.view->Click(20 + 3 * 11 + 5, 2 * 20 + 7);
  // The click is at x 58, y 47: (58 - 20) / 11 gives column 3 and 47 / 20 gives row 2.
  EXPECT_EQ(w.view->SelectedEntry(), 2u);
  EXPECT_EQ(w.view->entry_column(), 3u);
  // The caret is 10 pixels wide, the cell without its spacing.
  EXPECT_EQ(w.host.caret, (screen::PixelRect{20 + 3 * 11, 40, 10, 20}));
  // Right of the value's end: column 0.
  w.view->Click(20 + 9 * 11, 2 * 20);
  // x 119 would be column 9, but the value has only four cells.
  EXPECT_EQ(w.view->entry_column(), 0u);
  // No caret while another window is in front.
  w.host.caret.reset();
  w.host.foreground = false;
  w.view->Click(25, 0);
  EXPECT_FALSE(w.host.caret.has_value());
}

TEST(ShortTextWindow, RowsShowKeyValueAndEndMark) {
  Window w(ShortTextWindowKind::kRecall);
  w.options.SetBlankCellDisplay(1);
  w.store.SetValueAt(1, "A B");
  const screen::DisplayList list = w.view->Draw(500, 400);
  std::vector<std::u16string> row1;
  // Entry 1 is drawn at y 20, so this keeps the texts of that row only, in drawing order.
  for (const screen::DrawOp& op : list.ops)
    if (op.kind == screen::OpKind::kText && op.y == 20) row1.push_back(op.text);
  const std::vector<std::u16string> expected = {u"ｱ ", u":", u"！", u"□", u"！", u"◇"};
  // "A" is the braille-font character of cell A, drawn at the cell pitch.
  ASSERT_EQ(row1.size(), 6u);
  EXPECT_EQ(row1[0], expected[0]);
  EXPECT_EQ(row1[1], expected[1]);
  EXPECT_EQ(row1[2], std::u16string(1, screen::CellChar('A')));
  EXPECT_EQ(row1[3], u"□");
  EXPECT_EQ(row1[5], u"◇");
  // The recall caret covers the whole value area.
  EXPECT_EQ(w.view->CaretBox(), (screen::PixelRect{20, 0, 32 * 11, 20}));
  w.view->Refresh();
  EXPECT_EQ(w.host.title, "短文呼出 " + w.path);
  // Cell * is か and K is な, so the spoken text is the value's kana and not its cells.
  w.store.SetValueAt(1, "*K");
  w.view->KeyDown(kVkDown, false, false);
  EXPECT_EQ(w.view->SpokenSelection(), u"ｱ ：かな");
}

// Recall works in two ways: by the key that typed characters or a chord spell, and by the selected
// entry through Enter or a double click.
TEST(ShortTextRecall, EnterKeysAndChordsRecall) {
  struct Case {
    const char* name;
    int method;
    int type;
    std::string keys;  // characters; chord keys (virtual keys) when method is 0
    std::vector<std::string> inserted;
  } cases[] = {
      {"romaji ka", 2, 1, "KA", {"K1"}},
      {"romaji ga", 2, 1, "GA", {"G2"}},
      {"romaji ga with TDF keys", 2, 0, "GA", {}},
      {"kana keyboard", 1, 1, "\xB6", {"K1"}},
      {"romaji with nothing registered", 2, 1, "KI", {}},
      {"chord of ka: dots 1, 6", 0, 1, "FL", {"K1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w(ShortTextWindowKind::kRecall, c.method);
    w.store.LoadBytes("\xB6 K1\r\n\xB6\xDEG2\r\n");
    // Set after loading, so the entries stay the same and only the lookup differs: with type 0, GA
    // finds nothing although G2 is loaded under the voiced key.
    w.options.SetShortTextFileType(c.type);
    if (c.method == 0) {
      for (char k : c.keys) w.view->KeyDown(static_cast<unsigned char>(k), false, false);
      for (char k : c.keys) w.view->KeyUp(static_cast<unsigned char>(k));
    } else {
      w.Type(c.keys);
    }
    EXPECT_EQ(w.host.inserted, c.inserted);
    // Finished kana leave nothing waiting, even when no short text was found, as with KI.
    EXPECT_EQ(w.view->pending(), "");
  }

  Window w(ShortTextWindowKind::kRecall);
  w.store.SetValueAt(1, "XY");
  w.view->KeyDown(kVkReturn, false, false);  // entry 0 is empty
  // y 23 lies in row 1, so the double click both selects entry 1 and recalls it. The Enter after
  // it then recalls the same entry again.
  w.view->DoubleClick(5, 20 + 3);
  w.view->KeyDown(kVkReturn, false, false);
  EXPECT_EQ(w.host.inserted, (std::vector<std::string>{"XY", "XY"}));
  // The recall window has no column keys; Escape hides it.
  EXPECT_FALSE(w.view->KeyDown(kVkHome, false, false));
  w.view->KeyDown(kVkEscape, false, false);
  EXPECT_TRUE(w.host.hidden);
}

TEST(ShortTextWindow, FocusReadsTheFileAgain) {
  Window w(ShortTextWindowKind::kRecall);
  ShortTextStore other(w.options, w.messages, "/nonexistent/");
  other.OpenFile(w.path);
  other.SetValueAt(1, "NEW");
  // SetValueAt changes memory only; the window under test can see NEW only once the file is
  // written.
  ASSERT_TRUE(other.SaveFile());
  w.host.foreground = false;
  // Focus without being in the foreground does not read the file, so the old empty value stays.
  w.view->FocusGained();
  EXPECT_EQ(w.Value(1), "");
  w.host.foreground = true;
  w.view->FocusGained();
  EXPECT_EQ(w.Value(1), "NEW");
  w.view->FocusLost();
  EXPECT_FALSE(w.host.caret.has_value());
}

// Ctrl+O, Ctrl+N and F1 are passed to the host as menu commands in the order pressed. The recall
// window ignores Ctrl+N.
TEST(ShortTextWindow, FileKeysRunTheFileCommands) {
  Window reg(ShortTextWindowKind::kRegister);
  reg.view->KeyDown('O', false, true);
  reg.view->KeyDown('N', false, true);
  reg.view->KeyDown(kVkF1, false, false);
  EXPECT_EQ(reg.host.menu,
            (std::vector<int>{screen::kMenuFileLoadShortTexts, screen::kMenuShortTextNew,
                              screen::kMenuShortTextSaveAs}));
  Window rec(ShortTextWindowKind::kRecall);
  rec.view->KeyDown('N', false, true);
  EXPECT_TRUE(rec.host.menu.empty());
}

}  // namespace
}  // namespace rovo
