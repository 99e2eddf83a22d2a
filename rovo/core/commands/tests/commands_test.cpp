// Commands run on a small document with a fake window: command in, document,
// caret, settings and requests to the window out.
#include <gtest/gtest.h>

#include <algorithm>

#include "rovo/core/commands/command_table.h"
#include "rovo/core/commands/function_key_label.h"
#include "rovo/core/commands/run_command.h"
#include "rovo/core/commands/tests/fake_target.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/screen/entry_modes.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/services/undo_buffer.h"

namespace rovo::commands::testing {
namespace {

using rovo::testing::Caret;
using rovo::testing::DocumentFixture;
using rovo::testing::Lines;
using rovo::testing::Shape;

// A new document, settings and fake window for each test or case. The base class is built first,
// so document and sandbox exist when ctx takes them; target is declared before ctx for the same
// reason.
struct Editor : DocumentFixture {
  Editor() : ctx{document, target, sandbox.root() + "/runtime/"} {}
  void Run(std::initializer_list<int> numbers) {
    for (int n : numbers) RunCommand(n, ctx);
  }
  FakeTarget target;
  CommandContext ctx;
};

Lines Numbered(size_t count) {
  Lines lines;
  for (size_t i = 0; i < count; ++i) lines.push_back(std::string(1, char('A' + i % 26)));
  return lines;
}

// Command 10 is the one label here that depends on the input method, and method 3 reads like
// method 0. The blanks show both widths: three ideographic spaces for 130, five for 25 and for
// numbers outside 101..149.
TEST(CommandLabels, FollowTheInputMethodAndPadUnlisted) {
  EXPECT_EQ(CommandLabel(10, 2), "ローマ字　");
  EXPECT_EQ(CommandLabel(10, 1), "英数かな　");
  EXPECT_EQ(CommandLabel(10, 0), "６点式　　");
  EXPECT_EQ(CommandLabel(10, 3), "６点式　　");
  EXPECT_EQ(CommandLabel(21, 2), "書出　　　");
  EXPECT_EQ(CommandLabel(25, 2), "　　　　　");
  EXPECT_EQ(CommandLabel(107, 2), "ガイド");
  EXPECT_EQ(CommandLabel(130, 2), "　　　");
  for (int n : {0, 150, 151, 200}) EXPECT_EQ(CommandLabel(n, 2), "　　　　　") << n;
}

// The fake keeps notices apart from its other calls, so an empty call list proves that nothing was
// redrawn or asked besides the notice.
TEST(NotAvailable, ShowsTheDescriptionAndChangesNothing) {
  Editor e;
  e.Set({32, 22, true, 20}, {"", "AB"}, {1, 1});
  e.Run({12});
  ASSERT_EQ(e.target.notices, std::vector<std::string>{"No.012:NABCC表示と､ｶﾅ表示の画面切替"});
  EXPECT_EQ(e.Lines(), (Lines{"", "AB"}));
  EXPECT_TRUE(e.target.calls.empty());
}

// Walks the table instead of a fixed list, so a new notice row is covered without a change here.
// Each row gets its own Editor; otherwise the notices would pile up and the comparison would fail
// from the second row on.
TEST(NotAvailable, EachNoticeRowShowsItsCaptionAndNothingElse) {
  for (const CommandRow& row : CommandRows()) {
    if (!row.notice) continue;
    Editor e;
    e.Set({32, 22, true, 20}, {"", "AB"}, {1, 1});
    e.target.entry_mode = screen::kSearchString;  // notices come even then
    RunCommand(row.number, e.ctx);
    EXPECT_EQ(e.target.notices, std::vector<std::string>{row.notice}) << row.number;
    EXPECT_EQ(NotAvailableDescription(row.number), std::string(row.notice));
    EXPECT_TRUE(e.target.calls.empty()) << row.number;
    EXPECT_TRUE(e.target.menus.empty()) << row.number;
  }
}

// Rows that run another subsystem's menu command reach the window with that
// id outside string entry; those blocked during entry do nothing in any
// entry mode.
TEST(MenuCommandRows, RunTheirMenuCommandUnlessEntryBlocksThem) {
  for (const CommandRow& row : CommandRows()) {
    if (row.notice || row.run) continue;
    // The replacing mode matters here: string entry has ended, yet the blocked rows must still do
    // nothing. Rows without the flag must reach the window in all three modes.
    for (int mode : {screen::kNoEntry, screen::kSearchString, screen::kReplacingAll}) {
      Editor e;
      e.target.entry_mode = mode;
      RunCommand(row.number, e.ctx);
      const bool blocked = (row.flags & kBlockedDuringEntry) && mode != screen::kNoEntry;
      EXPECT_EQ(e.target.menus, blocked ? std::vector<int>{} : std::vector<int>{row.menu_id})
          << row.number << " in mode " << mode;
    }
  }
}

// The caret, delete and Enter keys go to the band's string while one is
// typed (modes 1..4), not while replacing.
TEST(EntryKeyRows, GoToTheStringBeingTyped) {
  for (const CommandRow& row : CommandRows()) {
    if (!(row.flags & kEntryKey)) continue;
    for (int mode : {screen::kChoosingCopyString, screen::kReplacement, screen::kReplacingAll}) {
      Editor e;
      e.Set({32, 22, false, 20}, {"AB", "CD"}, {1, 0});
      e.target.entry_mode = mode;
      RunCommand(row.number, e.ctx);
      // Searches the calls instead of comparing the whole list, because outside string entry the
      // ordinary command runs and may leave other calls, such as redraws.
      const bool entry = std::find(e.target.calls.begin(), e.target.calls.end(),
                                   "entry " + std::to_string(row.number)) != e.target.calls.end();
      EXPECT_EQ(entry, screen::IsStringEntry(mode)) << row.number << " in mode " << mode;
    }
  }
}

TEST(NotAvailable, NumbersWithoutACommandDoNothingAtAll) {
  Editor e;
  e.Set({32, 22, true, 20}, {"", "AB"}, {1, 1});
  // 162 differs from the others: it has a handler, which does nothing, and must look the same from
  // outside as a number that is not in the tables.
  for (int n : {0, 150, 162, 165, 199, 203}) RunCommand(n, e.ctx);
  EXPECT_TRUE(e.target.notices.empty());
  EXPECT_TRUE(e.target.calls.empty());
  EXPECT_TRUE(e.target.menus.empty());
}

TEST(InputCommands, CycleAndToggle) {
  // Command 10 goes round 2, 1, 0 and back to 2, with 3 treated as 0. Command 44 swaps 2 and 1 and
  // leaves 0 alone. For 42 the stored setting counts as well: from method 2 it leads to 3 with
  // setting 3, but stays at 2 with setting 1.
  struct Case {
    int command, method, setting, method_after;
  } cases[] = {
      {10, 2, 0, 1}, {10, 1, 0, 0}, {10, 0, 0, 2}, {10, 3, 0, 2}, {42, 3, 3, 1}, {42, 2, 3, 3},
      {42, 0, 0, 2}, {42, 1, 0, 0}, {42, 2, 1, 2}, {44, 2, 0, 1}, {44, 1, 0, 2}, {44, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Editor e;
    e.options.SetKeyInputMethod(c.setting);
    e.document.SetInputMethod(c.method);
    RunCommand(c.command, e.ctx);
    EXPECT_EQ(e.document.InputMethod(), c.method_after)
        << "command " << c.command << " from " << c.method << " setting " << c.setting;
  }
}

// Toggling goes between the command's own level and 0, not back to the level before: 120 from
// level 1 gives 2, then 0, so the 1 is lost.
TEST(SettingCommands, CheckLevelTogglesBack) {
  struct Case {
    int command, level, once, twice;
  } cases[] = {{120, 0, 2, 0}, {120, 2, 0, 2}, {120, 1, 2, 0}, {121, 2, 1, 0}};
  for (const Case& c : cases) {
    Editor e;
    e.options.SetDataCheckLevel(c.level);
    RunCommand(c.command, e.ctx);
    EXPECT_EQ(e.options.DataCheckLevel(), c.once);
    RunCommand(c.command, e.ctx);
    EXPECT_EQ(e.options.DataCheckLevel(), c.twice);
  }
}

TEST(SettingCommands, DisplayAndLayout) {
  Editor e;
  e.options.SetDisplayFormat(1);
  e.Run({2});
  EXPECT_EQ(e.options.DisplayFormat(), 0);
  e.Run({2});
  EXPECT_EQ(e.options.DisplayFormat(), 1);
  // Layout numbers do not follow the command numbers throughout: 116 sets 5, while 112..115 set
  // 0..3 and 117 sets 4.
  e.Run({116});
  EXPECT_EQ(e.options.SixDotKeyLayout(), 5);
  e.Run({180});
  EXPECT_EQ(e.options.SixDotKeyLayout(), 6);
  int insert = e.document.InsertMode();
  e.Run({41});
  EXPECT_NE(e.document.InsertMode(), insert);
}

// Five commands leave just two calls: 16, 88 and 89 are dropped, while 48 and 67 reach the band
// and leave the document's caret at its place. After entry ends, the same 16 and 88 run their menu
// commands, so nothing stays blocked.
TEST(StringEntry, SearchAndReplaceWaitAndCaretKeysGoToTheBand) {
  Editor e;
  e.Set({32, 22, false, 20}, {"AB", "CD"}, {0, 0});
  e.target.entry_mode = screen::kSearchString;
  e.Run({16, 88, 89, 48, 67});
  EXPECT_TRUE(e.target.menus.empty());
  EXPECT_EQ(e.target.calls, (std::vector<std::string>{"entry 48", "entry 67"}));
  EXPECT_EQ(e.Where(), (Caret{0, 0, 0}));
  e.target.entry_mode = screen::kNoEntry;
  e.Run({16, 88, 1});
  EXPECT_EQ(e.target.menus, (std::vector<int>{screen::kMenuSearchReplace,
                                              screen::kMenuSearchBackward, screen::kMenuFileSave}));
}

struct MoveCase {
  const char* name;
  Shape shape;
  Lines lines;
  Caret caret;
  std::vector<int> commands;
  Caret after;
};

const Shape kSmall{8, 22, false, 3};
const Shape kPagedSmall{8, 3, true, 20};

// clang-format off
const MoveCase kMoves[] = {
    {"up on row 0 scrolls", kSmall, Numbered(6), {2, 0, 2}, {47}, {2, 0, 1}},
    {"up at the top does nothing", kSmall, Numbered(6), {2, 0, 0}, {47}, {2, 0, 0}},
    {"down past the last row scrolls", kSmall, Numbered(6), {2, 2, 0}, {48}, {2, 2, 1}},
    {"down on the last line does nothing", kSmall, Numbered(3), {2, 2, 0}, {48}, {2, 2, 0}},
    {"down skips a page line", kPagedSmall, {"#A", "X", "Y", "#B", "Z"}, {0, 2, 0}, {48}, {0, 4, 0}},
    {"right stops at the end-mark column, then wraps", kSmall, Numbered(3), {7, 0, 0},
     {49, 49}, {0, 1, 0}},
    {"left at column 0 goes to the end mark above", kSmall, Numbered(3), {0, 1, 0}, {50}, {8, 0, 0}},
    {"left at column 0 skips a page line", kPagedSmall, {"#A", "X", "Y", "#B", "Z"}, {0, 4, 0},
     {50}, {8, 2, 0}},
    {"left at the document start stays", kSmall, Numbered(3), {0, 0, 0}, {50}, {0, 0, 0}},
    {"line end is two cells after the text", kSmall, {"AB C"}, {0, 0, 0}, {58}, {5, 0, 0}},
    {"line end of a blank line", kSmall, {"   "}, {0, 0, 0}, {58}, {1, 0, 0}},
    {"line end of a full line stops at the last cell", kSmall, {"ABCDEFGH"}, {0, 0, 0}, {58},
     {7, 0, 0}},
    {"line start", kSmall, {"ABC"}, {3, 0, 0}, {57}, {0, 0, 0}},
    {"scroll a line towards the end and back", kSmall, Numbered(6), {1, 1, 0}, {53, 53, 54},
     {1, 1, 1}},
    {"scrolling stops at the last screen", kSmall, Numbered(4), {1, 1, 1}, {53}, {1, 1, 1}},
    {"F5 moves by a screen, once", Shape{8, 22, false, 22}, Numbered(30), {3, 4, 0}, {5, 5},
     {3, 4, 22}},
    {"F4 back to the start", Shape{8, 22, false, 22}, Numbered(30), {3, 4, 5}, {4}, {3, 4, 0}},
    {"first page puts the caret under the page line", kSmall, Numbered(9), {3, 2, 5}, {14},
     {3, 1, 0}},
    {"last page", kSmall, Numbered(9), {3, 0, 0}, {15}, {3, 2, 6}},
    {"last page of a short document", Shape{8, 22, false, 20}, Numbered(5), {3, 0, 0}, {15},
     {3, 4, 0}},
    {"remember and return", kSmall, Numbered(9), {3, 1, 2}, {63, 15, 64}, {3, 1, 2}},
};
// clang-format on

TEST(CaretCommands, Moves) {
  // Runs each row of kMoves on a document of its own, so rows may be added or reordered freely.
  // SCOPED_TRACE puts the row's name into a failure message, as the line number would be the same
  // for all rows.
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.Set(c.shape, c.lines, c.caret);
    for (int n : c.commands) RunCommand(n, e.ctx);
    EXPECT_EQ(e.Where(), c.after);
    EXPECT_EQ(e.Lines(), c.lines) << "moves never change the text";
  }
}

// With the concave braille display, command 50 (left) raises the column from 2 to 3. After the
// switch to display format 1 the same key lowers it again, though the concave setting is still on.
TEST(CaretCommands, ConcaveBrailleDisplayMirrorsLeftAndRight) {
  Editor e;
  e.Set(kSmall, {"ABC"}, {2, 0, 0});
  e.options.SetConcaveDisplay(1);
  e.options.SetDisplayFormat(0);
  e.Run({50});
  EXPECT_EQ(e.Where(), (Caret{3, 0, 0}));
  e.options.SetDisplayFormat(1);
  e.Run({50});
  EXPECT_EQ(e.Where(), (Caret{2, 0, 0})) << "the kana display is never mirrored";
}

TEST(JumpToPage, ByTheDialogsNumber) {
  struct Case {
    unsigned page;
    Caret after;
  } cases[] = {{0, {2, 0, 0}}, {2, {2, 1, 3}}, {3, {2, 1, 6}}, {9, {2, 2, 7}}};
  for (const Case& c : cases) {
    Editor e;
    e.Set({8, 3, true, 3}, Numbered(10), {2, 0, 0});
    e.target.jump_page = c.page;
    e.Run({3});
    EXPECT_EQ(e.Where(), c.after) << "page " << c.page;
  }
}

// The caret stays on row 1, so the two deletions take B, then C. Recall gives the latest group
// first: C goes in before D, and B then before C, which restores the order.
TEST(BufferCommands, DeletedLinesComeBackInReverseOrder) {
  Editor e;
  e.Set(rovo::testing::kPlain, {"A", "B", "C", "D"}, {0, 1, 0});
  e.Run({7, 7});
  EXPECT_EQ(e.Lines(), (Lines{"A", "D"}));
  e.Run({9});
  EXPECT_EQ(e.Lines(), (Lines{"A", "C", "D"}));
  e.Run({9});
  EXPECT_EQ(e.Lines(), (Lines{"A", "B", "C", "D"}));
  EXPECT_TRUE(e.document.marks().modified);
}

// The refusal must be told to the user as well: exactly one message, and the text unchanged.
TEST(BufferCommands, PageLinesAreNotDeleted) {
  Editor e;
  e.Set(rovo::testing::kPaged, {"#A", "X", "Y"}, {0, 0, 0});
  e.Run({7});
  EXPECT_EQ(e.Lines(), (Lines{"#A", "X", "Y"}));
  ASSERT_EQ(e.target.messages.shown.size(), 1u);
  EXPECT_EQ(e.target.messages.shown[0].text, "頁行は削除できません。");
}

TEST(BufferCommands, CopyLineInsertsItBelow) {
  Editor e;
  e.Set(rovo::testing::kPlain, {"A", "B", "C"}, {0, 0, 0});
  e.Run({73});
  EXPECT_EQ(e.Lines(), (Lines{"A", "A", "B", "C"}));
}

// Delete takes B and leaves the caret at column 1. Backspace takes A and moves it to 0, so recall
// has to put A back and step the caret to 1. Both cases therefore end at the same column for
// different reasons.
TEST(BufferCommands, UndoRecallPutsCellsBackOnTheirSide) {
  struct Case {
    const char* name;
    int deletion;
    Caret caret_after;
  } cases[] = {{"after delete the caret stays", 66, {1, 0, 0}},
               {"after backspace the caret follows", 65, {1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.Set(rovo::testing::kPlain, {"ABC"}, {1, 0, 0});
    e.Run({c.deletion});
    EXPECT_EQ(e.Lines()[0].size(), 2u);
    e.Run({74});
    EXPECT_EQ(e.Lines(), (Lines{"ABC"}));
    EXPECT_EQ(e.Where(), c.caret_after);
  }
}

TEST(BufferCommands, ClearingAsksFirst) {
  Editor e;
  e.Set(rovo::testing::kPlain, {"A", "B"}, {0, 0, 0});
  e.Run({17, 75});
  EXPECT_TRUE(e.target.messages.shown.empty()) << "empty buffers ask nothing";
  // Command 8 fills the line buffer and 66 the undo buffer. The answers are used in order: No for
  // 17, so its buffer keeps the line, and Yes for 75, so the undo buffer ends up empty.
  e.Run({8, 66});
  e.target.messages.answers = {MessageAnswer::kNo, MessageAnswer::kYes};
  e.Run({17, 75});
  ASSERT_EQ(e.target.messages.shown.size(), 2u);
  EXPECT_EQ(e.target.messages.shown[0].caption, "行記憶バッファクリア");
  EXPECT_FALSE(DeleteBuffer(e.ctx.buffer_folder).IsEmpty());
  EXPECT_TRUE(UndoBuffer(e.ctx.buffer_folder).IsEmpty());
}

TEST(PageDeletion, AsksForTheRangeAndStoresTheAllFlag) {
  Editor e;
  e.Set({8, 3, true, 20}, {"#A", "a", "b", "#B", "c", "d", "#C", "e", "f"}, {0, 1, 3});
  e.target.delete_choice = PageDeleteChoice{{2, 2, 0}, true};
  e.Run({72});
  ASSERT_EQ(e.target.delete_requests.size(), 1u);
  EXPECT_EQ(e.target.delete_requests[0].from, 2u);
  EXPECT_EQ(e.target.delete_requests[0].to, 3u);
  EXPECT_EQ(e.Lines(), (Lines{"#A", "a", "b", "#C", "e", "f"}));
  EXPECT_EQ(e.options.DeleteAllPages(), 1);
  EXPECT_EQ(DeleteBuffer(e.ctx.buffer_folder).GroupCount(), 1);
}

// No delete_choice is set, so the fake answers as if Cancel was pressed. The modified mark is
// checked too, since a cancelled command must not make the document look changed.
TEST(PageDeletion, CancelChangesNothing) {
  Editor e;
  e.Set({8, 3, true, 20}, {"#A", "a", "b", "#B", "c"}, {0, 1, 0});
  e.Run({72});
  EXPECT_EQ(e.Lines(), (Lines{"#A", "a", "b", "#B", "c"}));
  EXPECT_FALSE(e.document.marks().modified);
}

}  // namespace
}  // namespace rovo::commands::testing

namespace rovo::commands::testing {
namespace {

// The table number picks the modifier and the key picks the command: Ctrl+F1 shows the label that
// command 21 has. The padding stays in, because the bands need labels of equal width.
TEST(FunctionKeyBands, LabelsFollowTheModifierTable) {
  EXPECT_EQ(FunctionKeyLabel(0, 10, 2), u"ローマ字　");
  EXPECT_EQ(FunctionKeyLabel(0, 10, 1), u"英数かな　");
  EXPECT_EQ(FunctionKeyLabel(17, 1, 2), u"書出　　　");
  EXPECT_EQ(FunctionKeyLabel(16, 4, 2), u"先頭頁　　");
  EXPECT_EQ(FunctionKeyLabel(17, 5, 2), u"　　　　　") << "Ctrl+F5 runs 25, which has no label";
}

}  // namespace
}  // namespace rovo::commands::testing
