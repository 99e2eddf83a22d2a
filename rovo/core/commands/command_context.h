// What every command works on: the window's document, the window itself and
// the folder of the shared buffers.
#pragma once

#include <string>

#include "rovo/core/commands/command_target.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/services/buffer_files.h"

namespace rovo::commands {

struct CommandContext {
  BrailleDocument& document;
  CommandTarget& target;
  std::string buffer_folder = BufferFolder();

  OptionStore& options() const { return document.options(); }
};

// After the top line moved: draw the new screen, move the thumb, place the caret.
void ShowMovedWindow(CommandContext& ctx);
void ShowMovedWindow(CommandTarget& target);
// After an edit at the caret: the rows it names from the row it started on,
// or the whole screen when the window moved or lines came or went.
void RedrawAfterEdit(CommandContext& ctx, const EditResult& edit, unsigned row_before,
                     size_t top_before);
// Caret moved, window maybe scrolled.
void ShowCaretMove(CommandContext& ctx, size_t top_before);

}  // namespace rovo::commands
