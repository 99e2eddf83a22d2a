/*
 * Computes a new top line and caret row for each jump and passes them to MoveWindow, which keeps
 * the column and redraws. Rows count from 0 within the window.
 */
#include "rovo/core/commands/jumps.h"

namespace rovo::commands {
namespace {

void MoveWindow(CommandContext& ctx, size_t top, unsigned row) {
  BrailleDocument& doc = ctx.document;
  doc.SetTopLine(top);
  doc.SetCaret(doc.CursorColumn(), row);
  ShowMovedWindow(ctx);
}

}  // namespace

void PreviousScreen(CommandContext& ctx) {
  BrailleDocument& doc = ctx.document;
  size_t top = doc.GetTopLine();
  if (top == 0) return;
  size_t rows = doc.Layout().screen_rows;
  MoveWindow(ctx, top < rows ? 0 : top - rows, doc.CursorRow());
}

void NextScreen(CommandContext& ctx) {
  BrailleDocument& doc = ctx.document;
  size_t rows = doc.Layout().screen_rows;
  if (doc.GetTopLine() + rows >= doc.LineCount()) return;
  MoveWindow(ctx, doc.GetTopLine() + rows, doc.CursorRow());
}

void FirstPage(CommandContext& ctx) {
  MoveWindow(ctx, 0, 1);
}

void LastPage(CommandContext& ctx) {
  size_t rows = ctx.document.Layout().screen_rows;
  size_t count = ctx.document.LineCount();
  // With 100 lines and 20 rows the top is 80 and the caret row 19, the last line.
  if (rows < count)
    MoveWindow(ctx, count - rows, static_cast<unsigned>(rows - 1));
  else
    MoveWindow(ctx, 0, static_cast<unsigned>(count == 0 ? 0 : count - 1));
}

void JumpToPage(CommandContext& ctx) {
  unsigned page = ctx.target.AskJumpPage();
  if (page == 0) return;
  if (page > ctx.document.PageCount()) {
    LastPage(ctx);
    return;
  }
  MoveWindow(ctx, size_t{ctx.document.Layout().lines_per_page} * (page - 1), 1);
}

}  // namespace rovo::commands
