/*
 * Applies the editing, alignment, scrolling, data-check and page-numbering commands to the
 * document, then brings the window up to date. The cell, line and scroll commands hand a routine,
 * mode or direction to a shared helper, and the helper chooses the redraw. Where a redraw needs
 * the old caret row or top line, the helper reads it before the document changes.
 */
#include "rovo/core/commands/edit_commands.h"

#include "rovo/core/check/data_check.h"
#include "rovo/core/editing/backspace.h"
#include "rovo/core/editing/buffered_deletion.h"
#include "rovo/core/editing/line_ops.h"
#include "rovo/core/pages/page_numbers.h"
#include "rovo/core/services/undo_buffer.h"

namespace rovo::commands {
namespace {

void RunEdit(CommandContext& ctx, EditResult (*edit)(BrailleDocument&)) {
  // RedrawAfterEdit takes the row and top line from before the edit, so both must be read before
  // edit runs.
  unsigned row = ctx.document.CursorRow();
  size_t top = ctx.document.GetTopLine();
  RedrawAfterEdit(ctx, edit(ctx.document), row, top);
}

void RunDelete(CommandContext& ctx, DeleteResult (*remove)(BrailleDocument&), const char* type) {
  unsigned row = ctx.document.CursorRow();
  size_t top = ctx.document.GetTopLine();
  DeleteResult result = remove(ctx.document);
  // Only a delete that reports a removed cell is pushed, as a one-character string with its undo
  // type. With none reported the buffer stays as it was, but the redraw below still runs.
  if (result.deleted) UndoBuffer(ctx.buffer_folder).PushUndo(std::string(1, *result.deleted), type);
  RedrawAfterEdit(ctx, {result.ok, result.rows_to_redraw, 0}, row, top);
}

// Line operations that may change any row below the caret.
void AfterLineEdit(CommandContext& ctx, bool changed) {
  // An edit that changed nothing leaves the modified mark alone; the scroll range and window are
  // refreshed either way.
  if (changed) ctx.document.marks().modified = true;
  ctx.target.UpdateScrollRange();
  ShowMovedWindow(ctx);
}

void RunBuffered(CommandContext& ctx, bool (*remove)(BrailleDocument&, UndoBuffer&)) {
  UndoBuffer undo(ctx.buffer_folder);
  // When the routine returns false, nothing is marked or redrawn.
  if (remove(ctx.document, undo)) AfterLineEdit(ctx, true);
}

void Align(CommandContext& ctx, AlignMode mode) {
  size_t top = ctx.document.GetTopLine();
  if (AlignLine(ctx.document, mode)) {
    ctx.document.marks().modified = true;
    ShowMovedWindow(ctx);
  } else {
    ShowCaretMove(ctx, top);
  }
}

void Scroll(CommandContext& ctx, bool towards_end) {
  BrailleDocument& doc = ctx.document;
  size_t rows = doc.Layout().screen_rows;
  size_t count = doc.LineCount();
  // The last top line that still fills the window: 100 lines on 20 rows give 80. A document no
  // longer than the window gives 0 instead of an unsigned wrap.
  size_t maximum = count > rows ? count - rows : 0;
  size_t top = doc.GetTopLine();
  if (towards_end ? top >= maximum : top == 0) return;
  doc.SetTopLine(towards_end ? top + 1 : top - 1);
  ShowMovedWindow(ctx);
}

}  // namespace

void BackspaceCommand(CommandContext& ctx) {
  RunDelete(ctx, Backspace, kUndoBackspace);
}
void DeleteCellCommand(CommandContext& ctx) {
  RunDelete(ctx, DeleteCell, kUndoDelete);
}
void EnterCommand(CommandContext& ctx) {
  RunEdit(ctx, NextLineStart);
}
void SplitLineCommand(CommandContext& ctx) {
  RunEdit(ctx, SplitLine);
}
void InsertLineCommand(CommandContext& ctx) {
  AfterLineEdit(ctx, InsertLine(ctx.document));
}
void DeleteToLineStartCommand(CommandContext& ctx) {
  RunBuffered(ctx, DeleteToLineStart);
}
void DeleteToLineEndCommand(CommandContext& ctx) {
  RunBuffered(ctx, DeleteToLineEnd);
}
void DeleteWordCommand(CommandContext& ctx) {
  RunBuffered(ctx, DeleteWord);
}
void CentreLine(CommandContext& ctx) {
  Align(ctx, AlignMode::kCentre);
}
void RightAlignLine(CommandContext& ctx) {
  Align(ctx, AlignMode::kRight);
}
void LeftAlignLine(CommandContext& ctx) {
  Align(ctx, AlignMode::kLeft);
}
void ScrollLineTowardsEnd(CommandContext& ctx) {
  Scroll(ctx, true);
}
void ScrollLineTowardsStart(CommandContext& ctx) {
  Scroll(ctx, false);
}

void DataCheckCommand(CommandContext& ctx) {
  ctx.target.ShowInfoMessage(0);
  // Saved before ShowCheckError can move the caret, so command 64 can return to where the check
  // was started.
  ctx.document.SaveCaret();
  DataCheckResult result = DataCheck(ctx.document).Run();
  if (result.passed) {
    ctx.target.ShowInfoMessage(1);
    return;
  }
  ShowCheckError(ctx.document, result);
  ShowMovedWindow(ctx);
}

void NumberPagesCommand(CommandContext& ctx) {
  if (!NumberPages(ctx.document, ctx.target.Messages())) return;
  ctx.document.marks().modified = true;
  ctx.target.Repaint();
}

void ClearPageNumbersCommand(CommandContext& ctx) {
  if (!ClearPageNumbers(ctx.document, ctx.target.Messages())) return;
  ctx.document.marks().modified = true;
  ctx.target.Repaint();
}

}  // namespace rovo::commands
