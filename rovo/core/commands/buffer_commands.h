// Commands that move lines and cells between the document and the shared
// delete and undo buffers, and page deletion.
#pragma once

#include <string>

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

// Cells typed in as a chord would be; redraws and marks the document.
void InsertCellsAtCaret(CommandContext& ctx, const std::string& cells);

void DeleteCaretLine(CommandContext& ctx);    // 7
void MemoriseLine(CommandContext& ctx);       // 8
void RecallLines(CommandContext& ctx);        // 9
void CopyLineBelow(CommandContext& ctx);      // 73
void ClearDeleteBuffer(CommandContext& ctx);  // 17
void RecallUndo(CommandContext& ctx);         // 74
void ClearUndoBuffer(CommandContext& ctx);    // 75
void DeletePageRange(CommandContext& ctx);    // 72

}  // namespace rovo::commands
