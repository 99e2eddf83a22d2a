// RunCommand: the numbered keyboard commands, as their row in the command
// table says. Numbers without a row do nothing; commands the editor does not
// offer show their notice.
#pragma once

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

void RunCommand(int number, CommandContext& ctx);

// True when the number has a row (162..164 have one that does nothing).
bool IsDispatched(int number);

}  // namespace rovo::commands
