/*
 * Moves the caret for the arrow, line start and line end keys. Each command hands a step to
 * MoveCaret, which applies it and shows the result. For the left and right keys the column runs
 * from 0 to cells_per_line, one past the last cell, and at those ends they wrap to the
 * neighbouring line.
 */
#include "rovo/core/commands/caret_keys.h"

#include <algorithm>

namespace rovo::commands {
namespace {

bool Mirrored(const OptionStore& options) {
  return options.ConcaveDisplay() == 1 && options.DisplayFormat() == 0;
}

void StepLeft(BrailleDocument& doc) {
  if (doc.CursorColumn() > 0) {
    doc.SetCaret(doc.CursorColumn() - 1, doc.CursorRow());
    return;
  }
  if (doc.CaretLine() == 0) return;  // nothing above the first line
  StepRowUp(doc);
  LeavePageLineUp(doc);
  doc.SetCaret(doc.Layout().cells_per_line, doc.CursorRow());
}

void StepRight(BrailleDocument& doc) {
  unsigned cpl = doc.Layout().cells_per_line;
  if (doc.CursorColumn() < cpl) {
    doc.SetCaret(doc.CursorColumn() + 1, doc.CursorRow());
    return;
  }
  if (doc.CaretLine() + 1 >= doc.LineCount()) return;
  doc.SetCaret(0, doc.CursorRow());
  CaretDownLikeKey(doc);
}

template <typename Move>
void MoveCaret(CommandContext& ctx, Move move) {
  // Read before the move, so ShowCaretMove can tell whether the window scrolled.
  size_t top = ctx.document.GetTopLine();
  move(ctx.document);
  ShowCaretMove(ctx, top);
}

}  // namespace

void CaretUp(CommandContext& ctx) {
  MoveCaret(ctx, StepRowUp);
}

void CaretDown(CommandContext& ctx) {
  MoveCaret(ctx, CaretDownLikeKey);
}

void CaretLeft(CommandContext& ctx) {
  MoveCaret(ctx, Mirrored(ctx.options()) ? StepRight : StepLeft);
}

void CaretRight(CommandContext& ctx) {
  MoveCaret(ctx, Mirrored(ctx.options()) ? StepLeft : StepRight);
}

void CaretLineStart(CommandContext& ctx) {
  MoveCaret(ctx, [](BrailleDocument& doc) { doc.SetCaret(0, doc.CursorRow()); });
}

void CaretLineEnd(CommandContext& ctx) {
  MoveCaret(ctx, [](BrailleDocument& doc) {
    unsigned cpl = doc.Layout().cells_per_line;
    std::string line;
    if (!doc.GetScreenLine(doc.CursorRow(), line)) line.clear();
    size_t end = TextEnd(line.substr(0, cpl));
    // Stops at the last cell, unlike the right key: with 16 cells an end of 15 gives 16, held to
    // 15.
    doc.SetCaret(static_cast<unsigned>(std::min<size_t>(end + 1, cpl - 1)), doc.CursorRow());
  });
}

}  // namespace rovo::commands
