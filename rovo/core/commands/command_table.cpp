/*
 * Holds one table that ties each command number to a handler, a menu item or a notice text, and
 * answers lookups by number. A search by halves finds the row, so the table must stay in ascending
 * order, which is checked while compiling in an ordinary build. Labels and notice texts are read
 * from the same rows, so a command is changed in one place. Small handlers that only pass a call
 * on to the document or the window are defined here beside the table.
 */
#include "rovo/core/commands/command_table.h"

#include <algorithm>
#include <iterator>

#include "platform/codec.h"
#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/commands/caret_keys.h"
#include "rovo/core/commands/command_context.h"
#include "rovo/core/commands/edit_commands.h"
#include "rovo/core/commands/jumps.h"
#include "rovo/core/commands/settings_commands.h"
#include "rovo/core/companions/dictionary/dictionary_commands.h"
#include "rovo/core/editing/caret_jumps.h"
#include "rovo/core/input/input_method_commands.h"
#include "rovo/core/screen/menu_ids.h"

namespace rovo::commands {
namespace {

using namespace screen;  // the menu ids

// Handlers with no home of their own.

template <void (*Jump)(BrailleDocument&)>
void CaretJump(CommandContext& ctx) {
  // The top line is read before the jump because ShowCaretMove compares it with the one
  // afterwards: if they are equal only the caret is placed, otherwise the whole window is redrawn.
  // The jump is a template argument, so each one yields a plain function that fits the handler
  // column, which could not carry a jump as extra data.
  size_t top = ctx.document.GetTopLine();
  Jump(ctx.document);
  ShowCaretMove(ctx, top);
}

// Nothing on the screen changes by saving, so unlike the restoring command this one draws nothing.
void SaveCaretCommand(CommandContext& ctx) {
  ctx.document.SaveCaret();
}
void RestoreCaretCommand(CommandContext& ctx) {
  ctx.document.RestoreCaret();
  // The window is redrawn without comparing top lines, so the screen, the thumb and the caret are
  // brought up to date wherever the saved place lies.
  ShowMovedWindow(ctx);
}
// Command 55 goes towards the start and command 56 towards the end; the two single-line scroll
// commands, 53 and 54, are paired the other way round, so their labels are no guide to the
// direction.
void ScrollUpContinuously(CommandContext& ctx) {
  ctx.target.ContinuousScroll(ScrollDirection::kTowardsStart);
}
void ScrollDownContinuously(CommandContext& ctx) {
  ctx.target.ContinuousScroll(ScrollDirection::kTowardsEnd);
}
void CloseWindow(CommandContext& ctx) {
  ctx.target.RequestClose();
}
// For numbers that are known but have no effect, 162 to 164. A row with neither handler, menu item
// nor notice is refused by RowsAreWellFormed, so doing nothing needs a handler of its own. Such a
// command also differs from one without a row: FindCommand returns its row, and
// NotAvailableDescription has no text for it.
void Nothing(CommandContext&) {}

// The three kinds of row.
constexpr CommandRow Notice(int number, const char* label, const char* caption) {
  // The caption becomes the notice, and its presence is what marks the command as not offered. The
  // handler stays null and the menu id 0, as RowsAreWellFormed demands. The label may be null as
  // well; CommandLabel then gives blanks.
  return {number, label, caption, nullptr, 0, kNoFlags};
}
// Starts with menu id 0. A row holding both a handler and a menu id is accepted by the check
// below, unlike a notice with either.
constexpr CommandRow Run(int number, const char* label, CommandHandler run) {
  return {number, label, nullptr, run, 0, kNoFlags};
}
// Leaves the handler null, so the menu id is all that says what the command does, and an id of 0
// would fail the check below.
constexpr CommandRow Menu(int number, const char* label, int menu_id) {
  return {number, label, nullptr, nullptr, menu_id, kNoFlags};
}

// Command 10's label names the input method in force, as the title does.
constexpr int kCycleInputMethod = 10;

// clang-format off
constexpr CommandRow kRows[] = {
    Menu(1, "保管　　　", kMenuFileSave),
    Run(2, "かな－６点", ToggleKanaBraille),
    Run(3, "頁移動　　", JumpToPage).Serves(kMenuPageJump),
    Run(4, "前頁　　　", PreviousScreen).Serves(kMenuPagePrevious),
    Run(5, "次頁　　　", NextScreen).Serves(kMenuPageNext),
    Menu(6, "検索　　　", kMenuSearchEnterString),
    Run(7, "行削除　　", DeleteCaretLine).Serves(kMenuEditDeleteLine),
    Run(8, "行記憶　　", MemoriseLine).Serves(kMenuEditMemoriseLine),
    Run(9, "呼出　　　", RecallLines).Serves(kMenuEditRecallLines),
    Run(kCycleInputMethod, nullptr, CycleInputMethodCommand),
    Menu(11, "ヘルプ　　", kMenuHelpContents),
    Notice(12, "ＮＢ－カナ", "No.012:NABCC表示と､ｶﾅ表示の画面切替"),
    Run(13, "頁付　　　", NumberPagesCommand).Serves(kMenuPageNumber),
    Run(14, "先頭頁　　", FirstPage).Serves(kMenuPageFirst),
    Run(15, "最終頁　　", LastPage).Serves(kMenuPageLast),
    Menu(16, "置換　　　", kMenuSearchReplace).With(kBlockedDuringEntry),
    Run(17, "行記消　　", ClearDeleteBuffer).Serves(kMenuEditClearLineBuffer),
    Menu(18, "短登録　　", kMenuToolRegisterShortText),
    Menu(19, "短文呼　　", kMenuToolRecallShortText),
    Run(20, "１行挿入　", InsertLineCommand).Serves(kMenuEditInsertLine),
    Menu(21, "書出　　　", kMenuFileWriteOut),
    Menu(22, "差込　　　", kMenuFileInsert),
    Run(23, "頁番消　　", ClearPageNumbersCommand).Serves(kMenuPageClearNumbers),
    Notice(24, "目次作　　", "No.024:KOVXを実行し目次データを作成する"),
    Notice(25, nullptr, "No.025:PRQ を実行する"),
    Notice(26, nullptr, "No.026:ファイルの削除"),
    Menu(27, "目録　　　", kMenuFileCatalog),
    Menu(28, "検設定　　", kMenuEditTakeString),
    Menu(29, "印刷　　　", kMenuFilePrint),
    Notice(30, nullptr, "No.030:編集画面の表示行数切替 25<->20行"),
    Menu(31, "ファイル開", kMenuFileOpen),
    Run(32, "点字表示　", BrailleDisplay),
    Run(33, "凸面－凹面", ToggleConcave),
    Run(34, "かな表示　", KanaDisplay),
    Notice(35, "２級点字　", "No.035:２級点字表示切替(かな>点字英字>ﾌﾙｽﾍﾟﾙ)"),
    Notice(36, "半角ｶﾅ　　", "No.036:ｶﾀｶﾅ 表示"),
    Notice(37, "NABCC 　　", "No.037:NABCC表示"),
    Notice(38, "英ｶﾅ混　　", "No.038:英語、かな混在表示  切替"),
    Notice(39, "背景　　　", "No.039:青の背景 On/Off 切替"),
    Run(40, "マス　　　", ToggleBlankCells),
    Run(41, "挿<>上　　", ToggleInsertMode),
    Run(42, "６<>ﾌﾙ　　", ToggleSixDotCommand),
    Notice(43, "６点入　　", "No.043:６点入力変更(HELP に続き1の点のｷｰを入力)"),
    Run(44, "フル入　　", ToggleRomajiCommand),
    Run(45, "ﾌｫﾛｰ　　　", CycleFollowLevelCommand),
    Menu(46, "行数変　　", kMenuSettingsLayout),
    Run(47, "１行上　　", CaretUp).With(kEntryKey),
    Run(48, "１行下　　", CaretDown).With(kEntryKey),
    Run(49, "１字右　　", CaretRight).With(kEntryKey),
    Run(50, "１字左　　", CaretLeft).With(kEntryKey),
    Run(51, "１語左　　", CaretJump<WordLeft>),
    Run(52, "１語右　　", CaretJump<WordRight>),
    Run(53, "1RollU　　", ScrollLineTowardsEnd),
    Run(54, "1RollD　　", ScrollLineTowardsStart),
    Run(55, "RollUp　　", ScrollUpContinuously),
    Run(56, "RollDw　　", ScrollDownContinuously),
    Run(57, "左端移　　", CaretLineStart),
    Run(58, "右端移　　", CaretLineEnd),
    Run(59, "頁頭後　　", CaretJump<PageEdgeToggle>),
    Run(60, "頁先頭　　", CaretJump<PageTop>),
    Run(61, "頁最後　　", CaretJump<PageBottom>),
    Run(62, "画終行　　", CaretJump<ScreenBottom>),
    Run(63, "位置記　　", SaveCaretCommand),
    Run(64, "記移動　　", RestoreCaretCommand),
    Run(65, "左１削　　", BackspaceCommand).With(kEntryKey),
    Run(66, "文字削　　", DeleteCellCommand).With(kEntryKey),
    Run(67, "次行頭　　", EnterCommand).With(kEntryKey),
    Run(68, "行分割　　", SplitLineCommand),
    Run(69, "左削除　　", DeleteToLineStartCommand),
    Run(70, "右削除　　", DeleteToLineEndCommand),
    Run(71, "単語削　　", DeleteWordCommand),
    Run(72, "頁削除　　", DeletePageRange).Serves(kMenuPageDelete),
    Run(73, "次ｺﾋﾟｰ　　", CopyLineBelow).Serves(kMenuEditCopyLine),
    Run(74, "削呼出　　", RecallUndo),
    Run(75, "削ｸﾘｱｰ　　", ClearUndoBuffer),
    Notice(76, "入力記　　", "No.076:入力記憶の開始(ｷｰﾎﾞｰﾄﾞﾏｸﾛ)"),
    Notice(77, "入力再　　", "No.077:入力記憶の確定および再現(ｷｰﾎﾞｰﾄﾞﾏｸﾛ)"),
    Menu(78, "複写　　　", kMenuEditChooseCopyString),
    Notice(79, nullptr, "No.079:短文呼出（文字直接入力）"),
    Notice(80, "短文変　　", "No.080:短文登録ファイルの変更"),
    Run(81, "ｾﾝﾀﾘﾝｸ　　", CentreLine).Serves(kMenuEditCentre),
    Run(82, "右寄せ　　", RightAlignLine).Serves(kMenuEditRightAlign),
    Run(83, "左寄せ　　", LeftAlignLine).Serves(kMenuEditLeftAlign),
    Notice(84, "タブ移　　", "No.084:タブ位置に移動"),
    Notice(85, "タブ設　　", "No.085:ｶｰｿﾙ位置のタブの設定、解除"),
    Notice(86, "タブ表　　", "No.086:タブ位置の表示"),
    Notice(87, "空白挿　　", "No.087:ｶｰｿﾙ右側のタブ位置まで空白を挿入"),
    Menu(88, "前検索　　", kMenuSearchBackward).With(kBlockedDuringEntry),
    Menu(89, "後検索　　", kMenuSearchForward).With(kBlockedDuringEntry),
    Menu(90, "前ﾀｲﾄﾙ　　", kMenuSearchTitleBackward),
    Menu(91, "後ﾀｲﾄﾙ　　", kMenuSearchTitleForward),
    Menu(92, "前文頭　　", kMenuSearchSentenceBackward),
    Menu(93, "後文頭　　", kMenuSearchSentenceForward),
    Run(94, "簡ﾁｪｯｸ　　", DataCheckCommand),
    Menu(95, "辞検索　　", kMenuToolDictionaryInput),
    Menu(96, "検索か　　", kMenuToolDictionaryWord),
    Run(97, "検索ｶﾅ　　", dictionary::LookUpCopyStringCommand),
    Notice(98, "辞書変　　", "No.098:検索対象辞書変更 NOTE.DIC MEMO.DIC 両方"),
    Notice(99, "辞書変　　", "No.099:検索対象辞書変更 NOTE.DIC のみ検索"),
    Notice(100, "辞書変　　", "No.100:検索対象辞書変更 MEMO.DIC のみ検索"),
    Notice(101, "辞名変", "No.101:検索辞書名変更   MEMO.DIC のみ"),
    Menu(102, "Ｆ検画", kMenuToolSearchFiles),
    Notice(103, "Ｆ検印", "No.103:外部ファイル検索  検索結果を印刷"),
    Notice(104, "Ｆ検Ｆ", "No.104:外部ファイル検索  検索結果をﾌｧｲﾙに記録"),
    Notice(105, "墨字印", "No.105:墨字、墨点字、点字印刷"),
    Run(106, "終了　", CloseWindow),
    Run(107, "ガイド", ToggleGlyphStyle),
    Notice(108, "表示変", "No.108:かな表示モード変更(1:墨字点字混在 2:墨字表示 3:和英混在 4:和英墨字 5:濁点変更)"),
    Run(109, "行番号", ToggleLineNumbers),
    Notice(110, "BAK作 ", "No.110:ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ 作成機能の On Off"),
    Notice(111, "上書問", "No.111:ﾌｧｲﾙ保管時､上書の問合せ On Off"),
    Run(112, nullptr, SixDotLayout<0>),
    Run(113, nullptr, SixDotLayout<1>),
    Run(114, nullptr, SixDotLayout<2>),
    Run(115, nullptr, SixDotLayout<3>),
    Run(116, nullptr, SixDotLayout<5>),
    Run(117, nullptr, SixDotLayout<4>),
    Notice(118, "ﾚｼﾞｭｰﾑ", "No.118:VEKA.WPR ﾌｧｲﾙ作成(ﾚｼﾞｭｰﾑ機能) On Off"),
    Notice(119, nullptr, "No.119:前後頁移動の単位変更     画面行数, ﾃﾞｰﾀ行数"),
    Run(120, nullptr, ToggleCheckLevel<2>),
    Run(121, nullptr, ToggleCheckLevel<1>),
    Notice(122, nullptr, "No.122:ワードラップ On Off"),
    Notice(123, nullptr, "No.123:クリック音   On Off"),
    Notice(124, nullptr, "No.124:警告ブザー音の位置設定"),
    Notice(125, nullptr, "No.125:[。]後の空白数切替"),
    Notice(126, nullptr, "No.126:ﾜｰﾄﾞﾗｯﾌﾟ時 ? ! 後のｽﾍﾟｰｽ数(2)/1の切替"),
    Notice(127, nullptr, "No.127:頁行処理     On Off"),
    Notice(128, nullptr, "No.128:ガイドライン On Off"),
    Notice(129, nullptr, "No.129:音声装置切替"),
    Notice(130, nullptr, "No.130:ｶﾞｲﾄﾞ ﾍﾞﾙ音  On Off"),
    Notice(131, nullptr, "No.131:読込専用ﾓｰﾄﾞ On Off"),
    Notice(132, nullptr, "No.132:行末空白表示 On Off"),
    Notice(133, nullptr, "No.133:読み上げモード変更(1:点読み 2:かな点読み 3:かな読み )"),
    Notice(134, nullptr, "No.134:Braille Note 40A 20A 46C On Off "),
    Notice(135, nullptr, "No.135:POWER BRAILLE 40         On Off "),
    Notice(136, nullptr, "No.136:キー入力時、点の位置読み上げとベル音の切替 "),
    Notice(137, nullptr, "No.137:ﾋﾟﾝﾃﾞｨｽﾌﾟﾚｰ ｶｰｿﾙ(78の点) On Off "),
    Notice(138, nullptr, "No.138:ﾋﾟﾝﾃﾞｨｽﾌﾟﾚｰ ﾀﾞｲﾚｸﾄ表示   On Off "),
    Notice(139, nullptr, "No.139:RS232Cｽﾋﾟｰﾄﾞ､ﾋﾟﾝﾃﾞｨｽﾌﾟﾚｰ機種設定"),
    Notice(140, nullptr, "No.140:環境設定の変更を行なう"),
    Menu(141, nullptr, kMenuFileExportKana),
    Notice(142, nullptr, "No.142:かな表示モード変更  １．墨字と点字の混在した画面"),
    Notice(143, nullptr, "No.143:かな表示モード変更  ２．１から不要な点字をとったもの(編集不可) "),
    Notice(144, nullptr, "No.144:かな表示モード変更  ３．６の点で英文が始まりﾋﾟﾘｵﾄﾞで終るモード"),
    Notice(145, nullptr, "No.145:かな表示モード変更  ４．３から不要な点字をとったもの(編集不可)"),
    Notice(146, nullptr, "No.146:かな表示モード変更  ５．濁点の画面表示方法の変更 "),
    Notice(147, nullptr, "No.147:かな表示モード変更  ６．２級点字表示変更"),
    Menu(148, "新規作", kMenuFileNew),
    Menu(149, "複写　", kMenuEditCopyString),
    Menu(151, nullptr, kMenuSpeechWord),
    Menu(152, nullptr, kMenuSpeechNextWord),
    Menu(153, nullptr, kMenuSpeechPreviousWord),
    Menu(154, nullptr, kMenuSpeechCharacter),
    Menu(155, nullptr, kMenuSpeechLine),
    Menu(156, nullptr, kMenuSpeechFromLineStart),
    Menu(157, nullptr, kMenuSpeechToLineEnd),
    Menu(158, nullptr, kMenuSpeechFromFileStart),
    Menu(159, nullptr, kMenuSpeechToEnd),
    Menu(160, nullptr, kMenuSpeechAll),
    Menu(161, nullptr, kMenuSpeechScreen),
    Run(162, nullptr, Nothing),
    Run(163, nullptr, Nothing),
    Run(164, nullptr, Nothing),
    Run(180, nullptr, SixDotLayout<6>),
    Menu(200, nullptr, kMenuToolInputSupport),
    Menu(201, "元に戻す　", kMenuEditUndo),
    Menu(202, "やり直し　", kMenuEditRedo),
};
// clang-format on

constexpr bool RowsAreWellFormed() {
  // Starting from 0 makes 1 the lowest number allowed. The function is constexpr so that the
  // assertion below can turn a misplaced row into a failed build.
  int previous = 0;
  for (const CommandRow& row : kRows) {
    // Gaps are allowed, repeats are not: 151 after 149 passes, a second 149 does not.
    // FindCommand's search relies on this order and could miss rows without it.
    if (row.number <= previous) return false;  // ascending, each number once
    previous = row.number;
    // A notice says that the command is not offered here, so the same row must not also run
    // something, name a menu item or carry flags.
    if (row.notice != nullptr) {
      if (row.run != nullptr || row.menu_id != 0 || row.flags != kNoFlags) return false;
    } else if (row.run == nullptr && row.menu_id == 0) {
      // Without a notice, a handler or a menu item the command would be listed and yet have no
      // defined effect.
      return false;
    }
  }
  return true;
}
// A sanitizer build cannot compare function addresses while compiling; the
// ordinary build checks the rows.
#ifndef __SANITIZE_ADDRESS__
static_assert(RowsAreWellFormed());
#endif

// Counts the rows with a notice text. Turning a notice into a working command, or adding one,
// changes the total, and the asserted 56 has to change in the same edit or the build stops.
constexpr long NoticeCount() {
  return std::count_if(std::begin(kRows), std::end(kRows),
                       [](const CommandRow& row) { return row.notice != nullptr; });
}
// The 57 commands the editor does not offer but 29, which prints here
// (Ctrl+F9, menu 57607).
static_assert(NoticeCount() == 56);

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and lists the rows
// in ascending number order.
std::span<const CommandRow> CommandRows() {
  return kRows;
}

// Returns null for a number without a row, so callers test the result before using it. The pointer
// leads into the constant table and is not the caller's to free.
const CommandRow* FindCommand(int number) {
  // Finds the first row whose number is not below the one asked for, which need not be equal: 150
  // has no row, so the search stops at 151.
  const CommandRow* it =
      std::lower_bound(std::begin(kRows), std::end(kRows), number,
                       [](const CommandRow& row, int n) { return row.number < n; });
  // The end is tested first because a number above the last row, such as 203, leaves nothing to
  // read. For 150 the row found is 151, the numbers differ and the result is null.
  return it != std::end(kRows) && it->number == number ? it : nullptr;
}

// Gives a text for every number, with or without a row. Command 10 takes its text from the input
// method passed in, then a row's own label is used, and otherwise blanks.
std::string CommandLabel(int number, int input_method) {
  // This has to come before the table lookup: the row of command 10 has a null label and would end
  // as blanks.
  if (number == kCycleInputMethod)
    return platform::Utf16ToUtf8(InputMethodStatusText(input_method));
  // The label is tested as well as the row, because many rows have none and a std::string must not
  // be built from a null pointer.
  if (const CommandRow* row = FindCommand(number); row && row->label) return row->label;
  // The blanks are as wide as the labels of their group: three full-width spaces from 101 to 149,
  // five elsewhere. So 120, whose label is null, gives three, while 25 and the absent 150 give
  // five.
  if (number >= 101 && number <= 149) return "　　　";
  return "　　　　　";
}

// The result is empty both for commands that run and for numbers without a row, so it cannot tell
// the two apart: 12 gives its text, 13 and 150 give nothing.
std::optional<std::string> NotAvailableDescription(int number) {
  if (const CommandRow* row = FindCommand(number); row && row->notice)
    return std::string(row->notice);
  return std::nullopt;
}

}  // namespace rovo::commands
