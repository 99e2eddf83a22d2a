/*
 * Chooses the smallest redraw that shows an edit or a caret move: the whole window once the top
 * line has changed, otherwise the touched rows or the caret alone.
 */
#include "rovo/core/commands/command_context.h"

#include <algorithm>

namespace rovo::commands {

void ShowMovedWindow(CommandContext& ctx) {
  ShowMovedWindow(ctx.target);
}

void ShowMovedWindow(CommandTarget& target) {
  target.RedrawScreen();
  target.SetScrollThumb();
  target.PlaceCaret();
}

void RedrawAfterEdit(CommandContext& ctx, const EditResult& edit, unsigned row_before,
                     size_t top_before) {
  if (!edit.ok) return;
  ctx.document.marks().modified = true;
  unsigned rows = ctx.document.Layout().screen_rows;
  if (edit.scrolled > 0 || ctx.document.GetTopLine() != top_before || edit.rows_to_redraw >= rows) {
    ctx.target.UpdateScrollRange();
    ShowMovedWindow(ctx);
    return;
  }
  // The starting row is redrawn even for a count of 0: from row 3, counts 0 and 1 end at row 3,
  // count 4 at row 6.
  unsigned last = row_before + std::max(edit.rows_to_redraw, 1u) - 1;
  ctx.target.RedrawRows(row_before, std::min(last, rows - 1));
  ctx.target.PlaceCaret();
}

void ShowCaretMove(CommandContext& ctx, size_t top_before) {
  if (ctx.document.GetTopLine() != top_before)
    ShowMovedWindow(ctx);
  else
    ctx.target.PlaceCaret();
}

}  // namespace rovo::commands
