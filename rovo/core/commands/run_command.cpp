#include "rovo/core/commands/run_command.h"

#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/entry_modes.h"

namespace rovo::commands {

bool IsDispatched(int number) {
  return FindCommand(number) != nullptr;
}

void RunCommand(int number, CommandContext& ctx) {
  const CommandRow* row = FindCommand(number);
  if (!row) return;
  if (row->notice) {
    ctx.target.ShowNotAvailable(row->notice);
    return;
  }
  const int mode = ctx.target.EntryMode();
  if ((row->flags & kEntryKey) && screen::IsStringEntry(mode)) {
    ctx.target.EntryCommand(number);
    return;
  }
  if ((row->flags & kBlockedDuringEntry) && mode != screen::kNoEntry) return;
  if (row->run) {
    row->run(ctx);
  } else {
    ctx.target.RunMenuCommand(row->menu_id);
  }
}

}  // namespace rovo::commands
