// Commands that edit at the caret, move the caret by pages and screens,
// scroll, and switch the display, input and check settings.
#pragma once

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

void BackspaceCommand(CommandContext& ctx);          // 65
void DeleteCellCommand(CommandContext& ctx);         // 66
void EnterCommand(CommandContext& ctx);              // 67
void SplitLineCommand(CommandContext& ctx);          // 68
void InsertLineCommand(CommandContext& ctx);         // 20
void DeleteToLineStartCommand(CommandContext& ctx);  // 69
void DeleteToLineEndCommand(CommandContext& ctx);    // 70
void DeleteWordCommand(CommandContext& ctx);         // 71
void CentreLine(CommandContext& ctx);                // 81
void RightAlignLine(CommandContext& ctx);            // 82
void LeftAlignLine(CommandContext& ctx);             // 83
void ScrollLineTowardsEnd(CommandContext& ctx);      // 53
void ScrollLineTowardsStart(CommandContext& ctx);    // 54
void DataCheckCommand(CommandContext& ctx);          // 94
void NumberPagesCommand(CommandContext& ctx);        // 13
void ClearPageNumbersCommand(CommandContext& ctx);   // 23

}  // namespace rovo::commands
