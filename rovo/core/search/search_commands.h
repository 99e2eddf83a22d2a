// The search, replace and copy-string commands of a window, and the string
// entry in its info band that they start: which entry mode is set, what
// Enter, Esc and the caret keys do in each, and the replace dialogue.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/screen/entry_modes.h"

namespace rovo::search {

class SearchCommands {
 public:
  // A window's copy buffer always has an entry: the empty string.
  explicit SearchCommands(commands::CommandContext& ctx);

  void EnterSearchString();        // 40072
  void SearchBackwardCommand();    // 40070
  void SearchForwardCommand();     // 40071
  void TitleBackwardCommand();     // 40111
  void TitleForwardCommand();      // 40112
  void SentenceBackwardCommand();  // 40113
  void SentenceForwardCommand();   // 40114
  void Replace();                  // 40119
  void ChooseCopyString();         // 40121

  // Caret, delete and Enter keys (47..50, 65..67) while a string is typed.
  void EntryCommand(int number);
  // Esc while the replacement is typed: back to the string to replace.
  void RestartReplace();
  // The string changed by typing: the band and the caret follow it.
  void ShowEntry();

  int replacement_count() const { return count_; }

 private:
  // False when the copy buffer is empty.
  bool StartEntry(int mode, std::string entry);
  void EndEntry();
  void Enter();
  void AcceptStringToReplace();
  void AcceptReplacement();
  void RunReplaceDialogue(bool all);
  void StepCopyString(bool forwards);
  void ReportSearch(bool found, bool empty_string);
  void ReportHeading(bool found, int not_found_message);

  commands::CommandContext& ctx_;
  int count_ = 0;
};

struct SearchMenuItem {
  int menu_id;
  void (SearchCommands::*run)();
};
// The menu items served by these commands.
const std::vector<SearchMenuItem>& SearchMenuItems();

}  // namespace rovo::search
