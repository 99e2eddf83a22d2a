// Moving the window by screens, to the first or last page, or to a page
// given by number. The caret keeps its column.
#pragma once

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

void PreviousScreen(CommandContext& ctx);
void NextScreen(CommandContext& ctx);
void FirstPage(CommandContext& ctx);
void LastPage(CommandContext& ctx);
void JumpToPage(CommandContext& ctx);

}  // namespace rovo::commands
