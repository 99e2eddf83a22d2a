// Commands that switch a display, input or check setting and show the change.
#pragma once

#include "rovo/core/commands/command_context.h"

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

template <int Layout>
void SixDotLayout(CommandContext& ctx) {
  SetSixDotLayout(ctx, Layout);
}
template <int Level>
void ToggleCheckLevel(CommandContext& ctx) {
  ToggleCheckLevelTo(ctx, Level);
}

}  // namespace rovo::commands
