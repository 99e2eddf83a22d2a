/*
 * Builds the info band's undo and redo texts by stripping command labels and menu texts down to
 * the bare name.
 */
#include "rovo/core/commands/step_labels.h"

#include <string_view>

#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/main_menu.h"

namespace rovo::commands {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

// Repeats until neither kind of space is left, so mixed padding goes too. The ideographic space is
// several bytes long and is cut off whole; a blank label becomes empty.
std::string TrimEnd(std::string text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    if (text.ends_with(' ')) {
      text.pop_back();
      trimmed = true;
    } else if (text.ends_with(kIdeographicSpace)) {
      text.resize(text.size() - kIdeographicSpace.size());
      trimmed = true;
    }
  }
  return text;
}

}  // namespace

std::string StepLabelOfCommand(int number, int input_method) {
  return TrimEnd(CommandLabel(number, input_method));
}

std::string StepLabelOfMenuItem(int menu_id) {
  for (const screen::Menu& menu : screen::MainMenu()) {
    for (const screen::MenuItem& item : menu.items) {
      if (item.id != menu_id) continue;
      std::string text = item.text;
      // The key goes first, which brings "..." to the end where it can be seen: "X(&S)...\tCtrl+S"
      // becomes "X(&S)...", "X(&S)", then "X".
      text = text.substr(0, text.find('\t'));
      if (text.ends_with("...")) text.resize(text.size() - 3);
      if (size_t mnemonic = text.find("(&"); mnemonic != std::string::npos) text.resize(mnemonic);
      return TrimEnd(text);
    }
  }
  return {};
}

std::string HistoryReport(bool redo, const std::optional<std::string>& label) {
  if (!label) return redo ? "やり直す操作はありません" : "元に戻す操作はありません";
  return std::string(redo ? "やり直し: " : "元に戻す: ") + *label;
}

}  // namespace rovo::commands
