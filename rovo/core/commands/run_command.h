// RunCommand: the numbered keyboard commands. Numbers without a command do
// nothing; commands the editor does not offer show their notice.
#pragma once

#include "rovo/core/commands/command_context.h"

namespace rovo::commands {

void RunCommand(int number, CommandContext& ctx);

// True when RunCommand would do something for the number.
bool IsDispatched(int number);

}  // namespace rovo::commands
