/*
 * Changes display, input and check settings and refreshes the part of the window that shows them.
 * The simple commands write one value to the settings or the document, then repaint, place the
 * caret or update the title. The settings dialog command takes a snapshot of the settings on both
 * sides of the dialog, reshapes the document where the two differ, and redraws last, so the window
 * is drawn from the finished state.
 */
#include "rovo/core/commands/settings_commands.h"

#include <iterator>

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
  // Any value other than 1 counts as off, so the result is always 0 or 1.
  return on == 1 ? 0 : 1;
}

// The settings that the steps after the dialog compare.
struct LayoutSnapshot {
  int cells_per_line, lines_per_page, input_method;

  static LayoutSnapshot Read(const OptionStore& options) {
    return {options.CellsPerLine(), options.LinesPerPage(), options.KeyInputMethod()};
  }
};

}  // namespace

void ToggleKanaBraille(CommandContext& ctx) {
  // Any format other than braille switches to braille; only braille switches to kana.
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
  // Insert mode belongs to the document, not the settings, and only the caret is placed again.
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
  // With level 2 given, a stored 2 becomes 0, while 0 or 1 becomes 2; one level replaces the
  // other.
  options.SetDataCheckLevel(options.DataCheckLevel() == level ? 0 : level);
  ctx.target.UpdateTitle();
}

int SettingsPageOfMenu(int menu_id) {
  for (int page = 0; page < static_cast<int>(std::size(kSettingsMenuItems)); ++page) {
    // The index in kSettingsMenuItems is the page number, so the order of that array must match
    // the dialog's pages.
    if (kSettingsMenuItems[page] == menu_id) return page;
  }
  return -1;
}

SettingsPageOutcome SettingsDialogCommand(CommandContext& ctx, int page,
                                          const std::function<int(int)>& show_page,
                                          const std::function<void()>& reload_six_keys) {
  OptionStore& options = ctx.options();
  BrailleDocument& document = ctx.document;
  SettingsPageOutcome outcome;
  // The dialog shows and changes this window's book, whatever shape another
  // editor left in the shared settings.
  const DocumentLayout own = document.Layout();
  if (options.CellsPerLine() != static_cast<int>(own.cells_per_line))
    options.SetCellsPerLine(static_cast<int>(own.cells_per_line));
  if (options.LinesPerPage() != static_cast<int>(own.lines_per_page))
    options.SetLinesPerPage(static_cast<int>(own.lines_per_page));
  // Taken after the shared settings were brought to this document's shape, so a difference found
  // later comes from the dialog and not from another editor.
  const LayoutSnapshot before = LayoutSnapshot::Read(options);
  if (show_page(page) != 1) return outcome;
  outcome.confirmed = true;
  const LayoutSnapshot after = LayoutSnapshot::Read(options);
  // The new shape has to be adopted before the lines are cut, because TruncateLines below is given
  // the new width from Layout().
  document.AdoptLayoutFromSettings();

  DocumentMarks& marks = document.marks();
  const bool narrower_or_wider = after.cells_per_line != before.cells_per_line;
  const bool taller_or_shorter = after.lines_per_page != before.lines_per_page;
  if (narrower_or_wider) {
    marks.width_changed = true;
    // Needs both widths: going from 32 to 30 cells passes 32 from the snapshot and 30 from the
    // adopted layout.
    document.TruncateLines(static_cast<unsigned>(before.cells_per_line),
                           document.Layout().cells_per_line);
  }
  if (taller_or_shorter) {
    marks.height_changed = true;
    document.NormalizePageLines();
  }
  if (narrower_or_wider || taller_or_shorter) {
    document.SetTopLine(0);
    document.SetCaret(0, 1);
    outcome.view_reset = true;
  }
  // The input method is set only when the dialog changed it; the follow level is copied each time
  // the dialog is confirmed.
  if (after.input_method != before.input_method) document.SetInputMethod(after.input_method);
  document.SetFollowLevel(options.FollowLevel());
  // The callback may be left empty; calling an empty std::function would throw.
  if (reload_six_keys) reload_six_keys();

  // Any display setting may have changed on the page (format, face, blank
  // cells, page lines, line numbers...): the whole window is drawn again.
  if (outcome.view_reset) {
    ctx.target.UpdateScrollRange();
    ctx.target.SetScrollThumb();
  }
  ctx.target.Repaint();
  ctx.target.PlaceCaret();
  ctx.target.UpdateTitle();
  return outcome;
}

}  // namespace rovo::commands
