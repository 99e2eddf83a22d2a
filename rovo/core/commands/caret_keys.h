// The caret keys: up, down, left, right, line start and line end.
#pragma once

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

void CaretUp(CommandContext& ctx);
void CaretDown(CommandContext& ctx);
// Left and right follow the drawn direction: mirrored in the concave
// braille display.
void CaretLeft(CommandContext& ctx);
void CaretRight(CommandContext& ctx);
void CaretLineStart(CommandContext& ctx);
void CaretLineEnd(CommandContext& ctx);

}  // namespace rovo::commands
