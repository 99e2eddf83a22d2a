#include "rovo/core/commands/settings_commands.h"

#include "rovo/core/input/input_method_commands.h"

namespace rovo::commands {
namespace {

constexpr int kBrailleFormat = 0;
constexpr int kKanaFormat = 1;

void SetFormat(CommandContext& ctx, int format) {
  ctx.options().SetDisplayFormat(format);
  ctx.target.Repaint();
}

int Flipped(int on) {
  return on == 1 ? 0 : 1;
}

}  // namespace

void ToggleKanaBraille(CommandContext& ctx) {
  SetFormat(ctx, ctx.options().DisplayFormat() != kBrailleFormat ? kBrailleFormat : kKanaFormat);
}
void BrailleDisplay(CommandContext& ctx) {
  SetFormat(ctx, kBrailleFormat);
}
void KanaDisplay(CommandContext& ctx) {
  SetFormat(ctx, kKanaFormat);
}

void ToggleConcave(CommandContext& ctx) {
  ctx.options().SetConcaveDisplay(Flipped(ctx.options().ConcaveDisplay()));
  ctx.target.Repaint();
}

void ToggleBlankCells(CommandContext& ctx) {
  ctx.options().SetBlankCellDisplay(Flipped(ctx.options().BlankCellDisplay()));
  ctx.target.RedrawScreen();
}

void ToggleGlyphStyle(CommandContext& ctx) {
  ctx.options().SetBrailleGlyphStyle(Flipped(ctx.options().BrailleGlyphStyle()));
  ctx.target.Repaint();
}

void ToggleLineNumbers(CommandContext& ctx) {
  ctx.options().SetLineNumbers(Flipped(ctx.options().LineNumbers()));
  ctx.target.Repaint();
}

void ToggleInsertMode(CommandContext& ctx) {
  ctx.document.SetInsertMode(Flipped(ctx.document.InsertMode()));
  ctx.target.PlaceCaret();
}

void CycleInputMethodCommand(CommandContext& ctx) {
  CycleInputMethod(ctx.document);
  ctx.target.UpdateTitle();
}

void ToggleSixDotCommand(CommandContext& ctx) {
  ToggleSixDot(ctx.document, ctx.options());
  ctx.target.UpdateTitle();
}

void ToggleRomajiCommand(CommandContext& ctx) {
  ToggleRomajiAlphanumeric(ctx.document);
  ctx.target.UpdateTitle();
}

void CycleFollowLevelCommand(CommandContext& ctx) {
  CycleFollowLevel(ctx.document);
  ctx.target.UpdateTitle();
}

void SetSixDotLayout(CommandContext& ctx, int layout) {
  ctx.options().SetSixDotKeyLayout(layout);
  ctx.target.SixDotLayoutChanged();
  ctx.target.UpdateTitle();
}

void ToggleCheckLevelTo(CommandContext& ctx, int level) {
  OptionStore& options = ctx.options();
  options.SetDataCheckLevel(options.DataCheckLevel() == level ? 0 : level);
  ctx.target.UpdateTitle();
}

}  // namespace rovo::commands
