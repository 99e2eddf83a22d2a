/*
 * Hooks the settings menu ids to one command, passing it callbacks that show the page and reload
 * the six-dot keys.
 */
#include "rovo/ui/settings/settings_menu.h"

#include "rovo/core/commands/settings_commands.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"

namespace rovo::ui {

void ServeSettingsMenu(EditorFrame& frame) {
  for (int id : commands::kSettingsMenuItems) {
    // Taken by value, id outlives the loop; the frame is held by reference, so it must outlive its
    // handlers.
    frame.SetCommandHandler(id, [&frame, id] {
      commands::CommandContext ctx{frame.document(), frame.commands()};
      const commands::SettingsPageOutcome outcome = commands::SettingsDialogCommand(
          ctx, commands::SettingsPageOfMenu(id),
          [&frame](int page) { return frame.options().ShowSettingsPage(page); },
          [&frame] { frame.commands().ReloadSixDotKeys(); });
      if (outcome.confirmed) frame.FollowSettings();
    });
  }
}

}  // namespace rovo::ui
