// Commands that move lines and cells between the document and the shared
// delete and undo buffers, and page deletion.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

// The one way cells from the buffers and from other programs enter the
// document: typed in as a chord would be; redraws, marks the document and
// brings the window to the front.
void InsertCellsAtCaret(CommandContext& ctx, const std::string& cells);

void TakeWordIntoCopyBuffer(CommandContext& ctx);  // menu kMenuEditTakeString
void InsertCopyString(CommandContext& ctx);        // menu kMenuEditCopyString

void DeleteCaretLine(CommandContext& ctx);    // 7
void MemoriseLine(CommandContext& ctx);       // 8
void RecallLines(CommandContext& ctx);        // 9
void CopyLineBelow(CommandContext& ctx);      // 73
void ClearDeleteBuffer(CommandContext& ctx);  // 17
void RecallUndo(CommandContext& ctx);         // 74
void ClearUndoBuffer(CommandContext& ctx);    // 75
void DeletePageRange(CommandContext& ctx);    // 72

struct BufferMenuItem {
  int menu_id;
  void (*run)(CommandContext&);
};
// The menu items these commands serve that no keyboard command runs itself
// (commands 28 and 149 run these items; the line commands' items are served
// by their keyboard commands, as the command table says).
const std::vector<BufferMenuItem>& BufferMenuItems();

}  // namespace rovo::commands
