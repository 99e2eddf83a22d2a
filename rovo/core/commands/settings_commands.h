// Commands that switch a display, input or check setting and show the change,
// and the settings dialog command.
#pragma once

#include <functional>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/screen/menu_ids.h"

namespace rovo::commands {

void ToggleKanaBraille(CommandContext& ctx);        // 2
void BrailleDisplay(CommandContext& ctx);           // 32
void KanaDisplay(CommandContext& ctx);              // 34
void ToggleConcave(CommandContext& ctx);            // 33
void ToggleBlankCells(CommandContext& ctx);         // 40
void ToggleGlyphStyle(CommandContext& ctx);         // 107
void ToggleLineNumbers(CommandContext& ctx);        // 109
void ToggleInsertMode(CommandContext& ctx);         // 41
void CycleInputMethodCommand(CommandContext& ctx);  // 10
void ToggleSixDotCommand(CommandContext& ctx);      // 42
void ToggleRomajiCommand(CommandContext& ctx);      // 44
void CycleFollowLevelCommand(CommandContext& ctx);  // 45

void SetSixDotLayout(CommandContext& ctx, int layout);
// The data check level becomes 0 when it was `level`, else `level`.
void ToggleCheckLevelTo(CommandContext& ctx, int level);

// The settings dialog's menu items show its pages 0..4; -1 for any other id.
inline constexpr int kSettingsMenuItems[] = {
    screen::kMenuSettingsKeys, screen::kMenuSettingsDisplay1, screen::kMenuSettingsDisplay2,
    screen::kMenuSettingsLayout, screen::kMenuSettingsProfile};
int SettingsPageOfMenu(int menu_id);

struct SettingsPageOutcome {
  bool confirmed = false;
  bool view_reset = false;  // top line and caret moved; scrolling must be recomputed
};

// Shows page 0..4 through show_page (1 when the user confirmed) and, on OK,
// brings this window's book and view in line with what changed, draws the
// window again and reloads the six-key user layout through reload_six_keys.
// Cancel changes nothing, not even the follow level.
SettingsPageOutcome SettingsDialogCommand(CommandContext& ctx, int page,
                                          const std::function<int(int)>& show_page,
                                          const std::function<void()>& reload_six_keys);

template <int Layout>
void SixDotLayout(CommandContext& ctx) {
  SetSixDotLayout(ctx, Layout);
}
template <int Level>
void ToggleCheckLevel(CommandContext& ctx) {
  ToggleCheckLevelTo(ctx, Level);
}

}  // namespace rovo::commands
