// What the info band says when a step of the edit history is undone or
// redone: the step is named by what made it (a command's label, a menu
// item's text, or typing).
#pragma once

#include <optional>
#include <string>

namespace rovo::commands {

inline constexpr int kUndoCommand = 201;
inline constexpr int kRedoCommand = 202;

// UTF-8, without the padding of the function-key bands.
std::string StepLabelOfCommand(int number, int input_method);
// UTF-8, without the key shown at the right, "..." or a mnemonic.
std::string StepLabelOfMenuItem(int menu_id);

// "元に戻す: 行削除", "やり直し: 入力"; without a step, that there is none.
std::string HistoryReport(bool redo, const std::optional<std::string>& label);

}  // namespace rovo::commands
