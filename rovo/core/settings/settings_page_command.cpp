/*
 * Compares the settings before and after a dialog page and applies the differences to the
 * document. Nothing in the document is touched unless the page returns 1.
 */
#include "rovo/core/settings/settings_page_command.h"

namespace rovo {
namespace {

struct Snapshot {
  int cells_per_line, lines_per_page, page_line_processing, line_numbers, input_method;

  // The values must follow the field order; all are int, so a swap would still compile.
  static Snapshot Read(const OptionStore& options) {
    return {options.CellsPerLine(), options.LinesPerPage(), options.PageLineProcessing(),
            options.LineNumbers(), options.KeyInputMethod()};
  }
};

}  // namespace

SettingsPageOutcome RunSettingsPage(int page, BrailleDocument& document,
                                    const std::function<int(int)>& show_page,
                                    const std::function<void()>& reload_six_key_table) {
  OptionStore& options = document.options();
  SettingsPageOutcome outcome;
  // Must be read before the page is shown, because the page changes the same store.
  Snapshot before = Snapshot::Read(options);
  if (show_page(page) != 1) return outcome;
  outcome.confirmed = true;
  Snapshot after = Snapshot::Read(options);

  DocumentMarks& marks = document.marks();
  if (after.cells_per_line != before.cells_per_line) {
    marks.width_changed = true;
    // The old width comes from the snapshot, the new one from the document's current layout.
    document.TruncateLines(static_cast<unsigned>(before.cells_per_line),
                           document.Layout().cells_per_line);
  }
  if (after.lines_per_page != before.lines_per_page) {
    marks.height_changed = true;
    document.NormalizePageLines();
  }
  if (after.cells_per_line != before.cells_per_line ||
      after.lines_per_page != before.lines_per_page) {
    document.SetTopLine(0);
    document.SetCaret(0, 1);
    outcome.view_reset = outcome.redraw = true;
  }
  if (after.page_line_processing != before.page_line_processing ||
      after.line_numbers != before.line_numbers)
    outcome.redraw = true;
  if (after.input_method != before.input_method) document.SetInputMethod(after.input_method);
  // Not compared with the snapshot, since the document's own level may differ from the setting
  // even when the page changed nothing.
  document.SetFollowLevel(options.FollowLevel());
  // May be an empty function, which would throw if called.
  if (reload_six_key_table) reload_six_key_table();
  return outcome;
}

}  // namespace rovo
