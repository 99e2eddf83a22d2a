/*
 * Runs the search, replace and copy-string commands of one window on the document and screen
 * reached through the command context. A command that needs text sets an entry mode and puts a
 * string in the info band; EntryCommand then edits that string, and Enter acts according to the
 * mode. Replace chains two entries, the string to replace and its replacement, before the run
 * starts. Each step builds its own CopyBuffer on the window's folder, so strings pass between
 * steps through that buffer and the indices set in it.
 */
#include "rovo/core/search/search_commands.h"

#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/search/replace.h"
#include "rovo/core/search/search.h"
#include "rovo/core/search/string_entry.h"
#include "rovo/core/services/copy_buffer.h"

namespace rovo::search {
namespace {

constexpr const char* kReplaceCaption = "文字列の置換";

// Messages of the info band.
constexpr int kSearching = 2;
constexpr int kNoEmptyLine = 3;
constexpr int kStringNotFound = 4;
constexpr int kNoTitle = 5;
constexpr int kNoSentenceStart = 6;

}  // namespace

// Only a reference to ctx is kept, so the context must outlive this object.
SearchCommands::SearchCommands(commands::CommandContext& ctx) : ctx_(ctx) {
  CopyBuffer(ctx_.buffer_folder).EnsureFirstEntry();
}

// Entry ------------------------------------------------------------------------

bool SearchCommands::StartEntry(int mode, std::string entry) {
  // Mode and string are both set before the redraw, so that the band and the caret are drawn for
  // the new entry.
  ctx_.target.SetEntryMode(mode);
  BeginEntryString(ctx_.document, std::move(entry));
  ctx_.target.RedrawInfoBand();
  ctx_.target.PlaceCaret();
  return true;
}

void SearchCommands::EndEntry() {
  ctx_.target.SetEntryMode(screen::kNoEntry);
  ctx_.target.RedrawInfoBand();
  ctx_.target.PlaceCaret();
}

void SearchCommands::ShowEntry() {
  ctx_.target.RedrawInfoBand();
  ctx_.target.PlaceCaret();
}

void SearchCommands::EnterSearchString() {
  CopyBuffer buffer(ctx_.buffer_folder);
  if (buffer.IsEmpty()) return;
  // Reset comes before CurrentString, so the entry starts from the buffer's reset position;
  // ChooseCopyString starts from the current one.
  buffer.Reset();
  StartEntry(screen::kSearchString, buffer.CurrentString());
}

void SearchCommands::ChooseCopyString() {
  CopyBuffer buffer(ctx_.buffer_folder);
  if (buffer.IsEmpty()) return;
  StartEntry(screen::kChoosingCopyString, buffer.CurrentString());
}

// The entry mode stays as it is, so stepping works in each kind of entry. Edits to the shown
// string are replaced by the neighbouring string and are not stored here.
void SearchCommands::StepCopyString(bool forwards) {
  CopyBuffer buffer(ctx_.buffer_folder);
  forwards ? buffer.Next() : buffer.Previous();
  BeginEntryString(ctx_.document, buffer.CurrentString());
  ShowEntry();
}

void SearchCommands::EntryCommand(int number) {
  BrailleDocument& document = ctx_.document;
  bool changed = false;
  switch (number) {
    case 47:
    case 48:
      // 47 gives false and steps to the previous string, 48 gives true and steps to the next.
      StepCopyString(number == 48);
      return;
    case 49:
      changed = EntryCursorRight(document);
      break;
    case 50:
      changed = EntryCursorLeft(document);
      break;
    case 65:
      changed = EntryBackspace(document);
      break;
    case 66:
      changed = EntryDelete(document);
      break;
    case 67:
      Enter();
      return;
    default:
      return;
  }
  // The edit functions report whether they changed anything; a key without effect causes no
  // redraw.
  if (changed) ShowEntry();
}

void SearchCommands::Enter() {
  // Copied first, because the insertion below works on the same document that holds the entry.
  const std::string entry = ctx_.document.CurrentCopyString();
  switch (ctx_.target.EntryMode()) {
    case screen::kChoosingCopyString:
      // The entry mode is left before inserting, so that the insertion runs as an ordinary edit of
      // the document.
      ctx_.target.SetEntryMode(screen::kNoEntry);
      commands::InsertCopyString(ctx_);
      CopyBuffer(ctx_.buffer_folder).AddCopyString(entry);
      EndEntry();
      break;
    case screen::kSearchString:
      // No search starts here: the string is only stored, and the search commands read the
      // buffer's current string when they run.
      CopyBuffer(ctx_.buffer_folder).AddCopyString(entry);
      EndEntry();
      break;
    case screen::kStringToReplace:
      AcceptStringToReplace();
      break;
    case screen::kReplacement:
      AcceptReplacement();
      break;
    default:
      break;
  }
}

// Searching ----------------------------------------------------------------------

void SearchCommands::ReportSearch(bool found, bool empty_string) {
  if (found) {
    commands::ShowMovedWindow(ctx_);
  } else {
    // An empty string searches for a line of blanks, so a miss gives message 3 for "" but 4 for
    // "8A".
    ctx_.target.ShowInfoMessage(empty_string ? kNoEmptyLine : kStringNotFound);
  }
}

void SearchCommands::SearchForwardCommand() {
  ctx_.target.ShowInfoMessage(kSearching);
  // Saved before searching, because a hit moves the caret.
  ctx_.document.SaveCaret();
  const std::string s = CopyBuffer(ctx_.buffer_folder).CurrentString();
  ReportSearch(SearchForward(ctx_.document, s), s.empty());
}

void SearchCommands::SearchBackwardCommand() {
  ctx_.target.ShowInfoMessage(kSearching);
  ctx_.document.SaveCaret();
  const std::string s = CopyBuffer(ctx_.buffer_folder).CurrentString();
  ReportSearch(SearchBackward(ctx_.document, s), s.empty());
}

void SearchCommands::ReportHeading(bool found, int not_found_message) {
  if (found) {
    commands::ShowMovedWindow(ctx_);
  } else {
    ctx_.target.ShowInfoMessage(not_found_message);
  }
}

void SearchCommands::TitleBackwardCommand() {
  // In any mode but kNoEntry the command does nothing, so a title search cannot move the caret
  // during an entry.
  if (ctx_.target.EntryMode() != screen::kNoEntry) return;
  ReportHeading(TitleBackward(ctx_.document), kNoTitle);
}

void SearchCommands::TitleForwardCommand() {
  if (ctx_.target.EntryMode() != screen::kNoEntry) return;
  ReportHeading(TitleForward(ctx_.document), kNoTitle);
}

void SearchCommands::SentenceBackwardCommand() {
  if (ctx_.target.EntryMode() != screen::kNoEntry) return;
  ReportHeading(SentenceBackward(ctx_.document), kNoSentenceStart);
}

void SearchCommands::SentenceForwardCommand() {
  if (ctx_.target.EntryMode() != screen::kNoEntry) return;
  ReportHeading(SentenceForward(ctx_.document), kNoSentenceStart);
}

// Replacing -----------------------------------------------------------------------

void SearchCommands::Replace() {
  if (ctx_.target.EntryMode() != screen::kNoEntry) return;
  RestartReplace();
}

// Has no mode check of its own, unlike Replace, because Esc calls it while the replacement is
// still being typed.
void SearchCommands::RestartReplace() {
  CopyBuffer buffer(ctx_.buffer_folder);
  if (buffer.IsEmpty()) return;
  // AcceptReplacement returns to this position after the run has moved the caret through the book.
  ctx_.document.SaveCaret();
  buffer.Reset();
  StartEntry(screen::kStringToReplace, buffer.CurrentString());
}

void SearchCommands::AcceptStringToReplace() {
  const std::string entry = ctx_.document.CurrentCopyString();
  // To SearchForward an empty string means a line of blanks, so the dialogue ends here with
  // nothing stored.
  if (entry.empty()) {
    EndEntry();
    return;
  }
  CopyBuffer buffer(ctx_.buffer_folder);
  // The index is remembered so that RunReplaceDialogue can fetch this string after the second
  // entry.
  buffer.SetStringToReplaceIndex(buffer.AddCopyString(entry));
  buffer.Reset();
  StartEntry(screen::kReplacement, buffer.CurrentString());
}

void SearchCommands::AcceptReplacement() {
  BrailleDocument& document = ctx_.document;
  CopyBuffer buffer(ctx_.buffer_folder);
  // An empty replacement is accepted, unlike an empty string to replace; each hit is then simply
  // removed.
  buffer.SetReplacementIndex(buffer.AddCopyString(document.CurrentCopyString()));
  document.SetTopLine(0);
  document.SetCaret(0, 0);
  const MessageAnswer answer =
      ctx_.target.Messages().Show({"全部一度に置換しますか？", kReplaceCaption,
                                   MessageIcon::kQuestion, MessageButtons::kYesNoCancel});
  if (answer == MessageAnswer::kYes || answer == MessageAnswer::kNo) {
    RunReplaceDialogue(answer == MessageAnswer::kYes);
  }
  // Cancel skips the run but still comes through here, since the caret was already moved to the
  // top before the question.
  document.RestoreCaret();
  ctx_.target.UpdateScrollRange();
  commands::ShowMovedWindow(ctx_);
  ctx_.target.ShowReplacedCount(count_);
  // The mode is cleared directly, because EndEntry would redraw the info band after the count was
  // shown.
  ctx_.target.SetEntryMode(screen::kNoEntry);
}

void SearchCommands::RunReplaceDialogue(bool all) {
  BrailleDocument& document = ctx_.document;
  CopyBuffer buffer(ctx_.buffer_folder);
  const std::string s = buffer.StringToReplace();
  const std::string t = buffer.Replacement();
  // The string to replace is the search string while the run lasts.
  buffer.SetIndex(buffer.StringToReplaceIndex());
  ctx_.target.SetEntryMode(all ? screen::kReplacingAll : screen::kReplacingOneByOne);
  ctx_.target.ShowInfoMessage(kSearching);
  count_ = 0;
  ReplaceHooks hooks;
  // RunReplace takes a missing ask hook as replace all, so the hooks keep their defaults in that
  // case.
  if (!all) {
    hooks.searching = [this] { ctx_.target.ShowInfoMessage(kSearching); };
    // Capturing s by reference is sound because s and the hooks both live until RunReplace
    // returns.
    hooks.ask = [this, &s] {
      ctx_.target.RedrawScreen();
      // The length is in cells, one byte each: "8A" marks 2.
      ctx_.target.ShowHit(static_cast<unsigned>(s.size()));
      const MessageAnswer answer =
          ctx_.target.Messages().Show({"置換しますか？", kReplaceCaption, MessageIcon::kQuestion,
                                       MessageButtons::kYesNoCancel});
      if (answer == MessageAnswer::kYes) return HitAnswer::kReplace;
      // Any answer but yes or no stops the run; replacements already made stay.
      return answer == MessageAnswer::kNo ? HitAnswer::kSkip : HitAnswer::kStop;
    };
    hooks.replaced = [this] {
      // A replacement can re-flow its paragraph and change the number of lines, so the range is
      // updated before the redraw.
      ctx_.target.UpdateScrollRange();
      ctx_.target.RedrawScreen();
    };
  }
  count_ = RunReplace(document, s, t, hooks);
  // A run without replacements leaves the modified mark as it was.
  if (count_ > 0) document.marks().modified = true;
}

// Built once, on the first call, and returned by reference. RestartReplace is not listed, since it
// is reached by Esc and not from the menu.
const std::vector<SearchMenuItem>& SearchMenuItems() {
  static const std::vector<SearchMenuItem> items = {
      {screen::kMenuSearchEnterString, &SearchCommands::EnterSearchString},
      {screen::kMenuSearchBackward, &SearchCommands::SearchBackwardCommand},
      {screen::kMenuSearchForward, &SearchCommands::SearchForwardCommand},
      {screen::kMenuSearchTitleBackward, &SearchCommands::TitleBackwardCommand},
      {screen::kMenuSearchTitleForward, &SearchCommands::TitleForwardCommand},
      {screen::kMenuSearchSentenceBackward, &SearchCommands::SentenceBackwardCommand},
      {screen::kMenuSearchSentenceForward, &SearchCommands::SentenceForwardCommand},
      {screen::kMenuSearchReplace, &SearchCommands::Replace},
      {screen::kMenuEditChooseCopyString, &SearchCommands::ChooseCopyString},
  };
  return items;
}

}  // namespace rovo::search
