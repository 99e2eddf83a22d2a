/*
 * Turns a command number into an action: a notice, a request to the info band, a handler call or
 * another subsystem's menu command. RunCommand tries these in that order and stops at the first
 * that fits, so the order decides which one wins. Two constant tables map numbers to handlers and
 * to menu ids. Handlers reach the document and the window through CommandContext, and a number
 * found nowhere has no effect.
 */
#include "rovo/core/commands/run_command.h"

#include <algorithm>
#include <iterator>

#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/commands/caret_keys.h"
#include "rovo/core/commands/command_table.h"
#include "rovo/core/commands/edit_commands.h"
#include "rovo/core/commands/jumps.h"
#include "rovo/core/commands/settings_commands.h"
#include "rovo/core/companions/dictionary/dictionary_commands.h"
#include "rovo/core/editing/caret_jumps.h"

namespace rovo::commands {
namespace {

using Handler = void (*)(CommandContext&);

struct Command {
  int number;
  Handler run;
};

// Makes a plain handler out of a caret jump that knows only the document. The top line must be
// read before Jump, which may change it; ShowCaretMove gets the old value.
template <void (*Jump)(BrailleDocument&)>
void CaretJump(CommandContext& ctx) {
  size_t top = ctx.document.GetTopLine();
  Jump(ctx.document);
  ShowCaretMove(ctx, top);
}

void SaveCaretCommand(CommandContext& ctx) {
  ctx.document.SaveCaret();
}
void RestoreCaretCommand(CommandContext& ctx) {
  ctx.document.RestoreCaret();
  ShowMovedWindow(ctx);
}
void ScrollUpContinuously(CommandContext& ctx) {
  ctx.target.ContinuousScroll(ScrollDirection::kTowardsStart);
}
void ScrollDownContinuously(CommandContext& ctx) {
  ctx.target.ContinuousScroll(ScrollDirection::kTowardsEnd);
}
void CloseWindow(CommandContext& ctx) {
  ctx.target.RequestClose();
}
// Gives 162..164 an entry in the table, so IsDispatched is true for them although running them has
// no effect.
void Nothing(CommandContext&) {}

// clang-format off
constexpr Command kCommands[] = {
    {2, ToggleKanaBraille}, {3, JumpToPage}, {4, PreviousScreen}, {5, NextScreen},
    {7, DeleteCaretLine}, {8, MemoriseLine}, {9, RecallLines}, {10, CycleInputMethodCommand},
    {13, NumberPagesCommand}, {14, FirstPage}, {15, LastPage}, {17, ClearDeleteBuffer},
    {20, InsertLineCommand}, {23, ClearPageNumbersCommand}, {32, BrailleDisplay},
    {33, ToggleConcave}, {34, KanaDisplay}, {40, ToggleBlankCells}, {41, ToggleInsertMode},
    {42, ToggleSixDotCommand}, {44, ToggleRomajiCommand}, {45, CycleFollowLevelCommand},
    {47, CaretUp}, {48, CaretDown}, {49, CaretRight}, {50, CaretLeft},
    {51, CaretJump<WordLeft>}, {52, CaretJump<WordRight>},
    {53, ScrollLineTowardsEnd}, {54, ScrollLineTowardsStart}, {55, ScrollUpContinuously},
    {56, ScrollDownContinuously}, {57, CaretLineStart}, {58, CaretLineEnd},
    {59, CaretJump<PageEdgeToggle>}, {60, CaretJump<PageTop>}, {61, CaretJump<PageBottom>},
    {62, CaretJump<ScreenBottom>}, {63, SaveCaretCommand}, {64, RestoreCaretCommand},
    {65, BackspaceCommand}, {66, DeleteCellCommand}, {67, EnterCommand},
    {68, SplitLineCommand}, {69, DeleteToLineStartCommand}, {70, DeleteToLineEndCommand},
    {71, DeleteWordCommand}, {72, DeletePageRange}, {73, CopyLineBelow}, {74, RecallUndo},
    {75, ClearUndoBuffer}, {81, CentreLine}, {82, RightAlignLine}, {83, LeftAlignLine},
    {94, DataCheckCommand}, {97, dictionary::LookUpCopyStringCommand},
    {106, CloseWindow}, {107, ToggleGlyphStyle},
    {109, ToggleLineNumbers}, {112, SixDotLayout<0>}, {113, SixDotLayout<1>},
    {114, SixDotLayout<2>}, {115, SixDotLayout<3>}, {116, SixDotLayout<5>},
    {117, SixDotLayout<4>}, {120, ToggleCheckLevel<2>}, {121, ToggleCheckLevel<1>},
    {162, Nothing}, {163, Nothing}, {164, Nothing}, {180, SixDotLayout<6>},
};

// Commands that are the menu command of another subsystem.
struct MenuCommand {
  int number;
  int menu_id;
};
constexpr MenuCommand kMenuCommands[] = {
    {1, 57603}, {6, 40072}, {11, 40057}, {16, 40119}, {18, 40038}, {19, 40039},
    {21, 40055}, {22, 40058}, {27, 40025}, {28, 57634}, {31, 57601}, {46, 40046},
    {29, 57607}, {78, 40121}, {88, 40070}, {89, 40071}, {90, 40111},
    {91, 40112}, {92, 40113}, {93, 40114}, {95, 40078}, {96, 40067}, {102, 40125},
    {141, 40022},
    {148, 57600}, {149, 57637}, {151, 40089}, {152, 40090}, {153, 40091}, {154, 40079},
    {155, 40082}, {156, 40080}, {157, 40081}, {158, 40083}, {159, 40085}, {160, 40084},
    {161, 40087}, {200, 40157},
};
// clang-format on

bool InStringEntry(const CommandContext& ctx) {
  // Modes 5 and 6 (replacing) are left out, so in them the caret keys still act on the document.
  int mode = ctx.target.EntryMode();
  return mode >= 1 && mode <= 4;
}

// Caret, delete and Enter keys work on the info band's string while one is typed.
bool IsEntryKey(int number) {
  return (number >= 47 && number <= 50) || number == 65 || number == 66 || number == 67;
}

// Replace and the searches wait until no string is being typed.
bool IsBlockedDuringEntry(int number) {
  return number == 16 || number == 88 || number == 89;
}

// Works for both tables because their rows each have a number. The scan is linear, so rows may
// stand in any order (46 comes before 29), but of two rows with the same number only the first
// would be found.
template <typename Table>
auto FindIn(const Table& table, int number) {
  return std::find_if(std::begin(table), std::end(table),
                      [number](const auto& c) { return c.number == number; });
}

}  // namespace

// Looks in the same three places as RunCommand; a new kind of command has to be added to both.
bool IsDispatched(int number) {
  return FindIn(kCommands, number) != std::end(kCommands) ||
         FindIn(kMenuCommands, number) != std::end(kMenuCommands) ||
         NotAvailableDescription(number).has_value();
}

void RunCommand(int number, CommandContext& ctx) {
  // Comes before the entry test, so a notice appears even while a string is typed.
  if (std::optional<std::string> caption = NotAvailableDescription(number)) {
    ctx.target.ShowNotAvailable(*caption);
    return;
  }
  // Must come before the handler lookup, since the entry keys have handlers too: 48 goes to the
  // band in mode 1, but runs CaretDown in modes 0 and 5.
  if (IsEntryKey(number) && InStringEntry(ctx)) {
    ctx.target.EntryCommand(number);
    return;
  }
  if (auto it = FindIn(kCommands, number); it != std::end(kCommands)) {
    it->run(ctx);
    return;
  }
  if (auto it = FindIn(kMenuCommands, number); it != std::end(kMenuCommands)) {
    // Any mode but 0 blocks here, replacing included, which is wider than the 1..4 of
    // InStringEntry. The command is dropped, not kept for later.
    if (IsBlockedDuringEntry(number) && ctx.target.EntryMode() != 0) return;
    ctx.target.RunMenuCommand(it->menu_id);
  }
}

}  // namespace rovo::commands
