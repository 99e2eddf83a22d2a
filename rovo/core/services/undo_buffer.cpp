/*
 * Pops the newest group and moves its single line and tag into an UndoEntry.
 */
#include "rovo/core/services/undo_buffer.h"

namespace rovo {

std::optional<UndoEntry> UndoBuffer::PopUndo() {
  std::optional<StackGroup> group = file_.Pop();
  if (!group) return std::nullopt;
  return UndoEntry{std::move(group->lines.front()), std::move(group->tag)};
}

}  // namespace rovo
