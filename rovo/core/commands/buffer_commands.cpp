/*
 * Carries out the commands that store cells or lines in the copy, delete and undo buffers and
 * bring them back, and those that clear a buffer or delete pages. Each command opens its buffer
 * from the context's folder and lets it go on return, so no buffer object outlives a command.
 * Cells enter through InsertCellsAtCaret, which redraws what the edit names, while commands that
 * add or remove lines end in AfterLinesChanged, which redraws the whole screen.
 */
#include "rovo/core/commands/buffer_commands.h"

#include "rovo/core/editing/buffered_deletion.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/pages/page_delete.h"
#include "rovo/core/screen/entry_modes.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/services/copy_buffer.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/services/undo_buffer.h"

namespace rovo::commands {
namespace {

// Any answer other than kYes counts as a refusal, so the callers leave their buffer as it was.
bool Confirm(CommandContext& ctx, const char* text, const char* caption) {
  return ctx.target.Messages().Show({text, caption, MessageIcon::kQuestion,
                                     MessageButtons::kYesNo}) == MessageAnswer::kYes;
}

// Setting bit 0x20 folds ASCII capitals to small letters (B, 0x42, becomes b, 0x62), so BS, bs and
// mixed forms all match. The size is tested first so that both indexes exist.
bool IsBackspaceType(const std::string& type) {
  return type.size() == 2 && (type[0] | 0x20) == 'b' && (type[1] | 0x20) == 's';
}

// The scroll range is renewed before ShowMovedWindow sets the thumb, since the number of lines may
// have changed.
void AfterLinesChanged(CommandContext& ctx) {
  ctx.document.marks().modified = true;
  ctx.target.UpdateScrollRange();
  ShowMovedWindow(ctx);
}

}  // namespace

void InsertCellsAtCaret(CommandContext& ctx, const std::string& cells) {
  // Row and top line are taken before the insertion, which can move both; RedrawAfterEdit needs
  // the place where the edit began.
  unsigned row = ctx.document.CursorRow();
  size_t top = ctx.document.GetTopLine();
  EditResult edit = InsertChord(ctx.document, cells);
  ctx.target.UpdateScrollRange();
  RedrawAfterEdit(ctx, edit, row, top);
  if (edit.ok) ctx.target.ActivateWindow();
}

void TakeWordIntoCopyBuffer(CommandContext& ctx) {
  std::optional<std::string> word = ctx.document.WordFromCaret();
  if (!word) return;
  CopyBuffer(ctx.buffer_folder).AddCopyString(*word);
  ctx.document.SetCurrentCopyString(*word);
  ctx.document.SetCopyStringCursor(0);
  // The band shows the word as a search string until it is next drawn.
  const int mode = ctx.target.EntryMode();
  ctx.target.SetEntryMode(screen::kSearchString);
  ctx.target.RedrawInfoBand();
  // The mode was only borrowed for drawing. It goes back without a redraw, which would take the
  // word off the band again.
  ctx.target.SetEntryMode(mode);
}

void InsertCopyString(CommandContext& ctx) {
  CopyBuffer buffer(ctx.buffer_folder);
  std::string cells = buffer.CurrentString();
  // Set even when the buffer gave nothing, so the document's copy string then becomes empty too.
  ctx.document.SetCurrentCopyString(cells);
  if (cells.empty()) return;
  buffer.AddCopyString(cells);
  InsertCellsAtCaret(ctx, cells);
}

void DeleteCaretLine(CommandContext& ctx) {
  if (ctx.document.IsPageLineRow(ctx.document.CursorRow())) {
    ctx.target.Messages().Show(
        {"頁行は削除できません。", "行削除", MessageIcon::kInformation, MessageButtons::kOk});
    return;
  }
  DeleteBuffer buffer(ctx.buffer_folder);
  if (DeleteLine(ctx.document, buffer)) AfterLinesChanged(ctx);
}

void MemoriseLine(CommandContext& ctx) {
  BrailleDocument& doc = ctx.document;
  std::string line;
  // The caret can stand below the last line; there is then nothing to store and it does not move.
  if (doc.CaretLine() >= doc.LineCount() || !doc.GetLine(doc.CaretLine(), line)) return;
  DeleteBuffer(ctx.buffer_folder).PushLineGroup({line});
  CaretDownLikeKey(doc);
  ctx.target.PlaceCaret();
  ctx.target.RedrawScreen();
}

void RecallLines(CommandContext& ctx) {
  DeleteBuffer buffer(ctx.buffer_folder);
  if (RecallDeleted(ctx.document, buffer, ctx.target.Messages())) AfterLinesChanged(ctx);
}

// The order matters: MemoriseLine stores the line and steps the caret down, so the recall works
// from the line below.
void CopyLineBelow(CommandContext& ctx) {
  MemoriseLine(ctx);
  RecallLines(ctx);
}

void ClearDeleteBuffer(CommandContext& ctx) {
  DeleteBuffer buffer(ctx.buffer_folder);
  if (buffer.IsEmpty()) return;
  if (Confirm(ctx, "行記憶バッファをクリアしますか。", "行記憶バッファクリア")) buffer.Delete();
}

void RecallUndo(CommandContext& ctx) {
  std::optional<UndoEntry> entry = UndoBuffer(ctx.buffer_folder).PopUndo();
  if (!entry || entry->cells.empty()) return;
  BrailleDocument& doc = ctx.document;
  // Cells removed by backspace stood left of the caret, so the caret stays where typing them
  // leaves it. For other types it returns: from column 5 it goes back to column 5, unless the
  // insertion changed the row or the top line, when it only steps back one cell.
  if (IsBackspaceType(entry->type)) {
    InsertCellsAtCaret(ctx, entry->cells);
  } else {
    unsigned column = doc.CursorColumn();
    unsigned row = doc.CursorRow();
    size_t top = doc.GetTopLine();
    InsertCellsAtCaret(ctx, entry->cells);
    // The restored cells stand to the right of the caret.
    if (doc.CursorRow() == row && doc.GetTopLine() == top)
      doc.SetCaret(column, row);
    else if (doc.CursorColumn() > 0)
      doc.SetCaret(doc.CursorColumn() - 1, doc.CursorRow());
  }
  ctx.target.PlaceCaret();
}

void ClearUndoBuffer(CommandContext& ctx) {
  UndoBuffer buffer(ctx.buffer_folder);
  if (buffer.IsEmpty()) return;
  if (Confirm(ctx, "削除文字記憶バッファをクリアしますか。", "削除文字記憶バッファクリア"))
    buffer.Delete();
}

void DeletePageRange(CommandContext& ctx) {
  BrailleDocument& doc = ctx.document;
  OptionStore& options = ctx.options();
  PageDeleteRequest request{doc.CaretPage(), doc.PageCount(), doc.PageCount(),
                            options.DeleteAllPages() == 1};
  std::optional<PageDeleteChoice> choice = ctx.target.AskPagesToDelete(request);
  if (!choice) return;
  // The choice is kept before deleting, so it is remembered even when no page goes.
  options.SetDeleteAllPages(choice->all ? 1 : 0);
  DeleteBuffer buffer(ctx.buffer_folder);
  bool deleted;
  {
    // The inner block ends the busy state before the screen is redrawn.
    BusyScope busy(ctx.target.Messages());
    deleted = DeletePages(doc, choice->range.from, choice->range.to, buffer);
  }
  if (deleted) AfterLinesChanged(ctx);
}

const std::vector<BufferMenuItem>& BufferMenuItems() {
  static const std::vector<BufferMenuItem> items = {
      {screen::kMenuEditTakeString, TakeWordIntoCopyBuffer},
      {screen::kMenuEditCopyString, InsertCopyString},
  };
  return items;
}

}  // namespace rovo::commands
