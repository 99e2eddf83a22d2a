/*
 * Turns font measures, settings and document positions into pixels, cells and line numbers, and
 * back. The functions keep no state: a caller reads DrawSettings once and passes it on, so that
 * caret placement and click handling agree on pitch, margin and mirroring. Sizes and row counts
 * are clamped where a tiny window or a short document would make them negative.
 */
#include "rovo/core/screen/geometry.h"

#include <algorithm>

#include "rovo/core/document/document_layout.h"

namespace rovo::screen {

// Bands are stacked upwards from the bottom edge and the text area gets the rest. With h 20, e 2
// and height 600, the key bands start at 578 and 556, the info band at 528, and 26 full rows fit.
// In a very low window the bands may start above 0, but the text area stops at 0.
ScreenGeometry ComputeGeometry(FontMeasures m, int client_width, int client_height) {
  ScreenGeometry g;
  g.width = std::max(client_width, 0);
  g.height = std::max(client_height, 0);
  const int h = std::max(m.h, 0);
  const int e = std::max(m.e, 0);
  const int key_band = h + e;
  g.key_band2 = {0, g.height - key_band, g.width, key_band};
  g.key_band1 = {0, g.key_band2.y - key_band, g.width, key_band};
  g.info_band = {0, g.key_band1.y - (h + 4 * e), g.width, h + 4 * e};
  g.text_area_height = std::max(g.info_band.y, 0);
  g.screen_rows = h > 0 ? g.text_area_height / h : 0;
  return g;
}

DrawSettings ReadDrawSettings(const OptionStore& options, FontMeasures m) {
  const DocumentLayout layout = DocumentLayout::Read(options);
  DrawSettings d;
  d.m = m;
  d.s = std::max(options.CellSpacing(), 0);
  d.columns = layout.cells_per_line;
  d.lines_per_page = layout.lines_per_page;
  d.page_line_processing = layout.page_line_processing;
  d.screen_rows = layout.screen_rows;
  d.line_numbers = options.LineNumbers() == 1;
  d.blank_sign = options.BlankCellDisplay() == 1;
  d.text_display = options.DisplayFormat() != 0;
  d.concave = options.ConcaveDisplay() == 1;
  d.glyph_style = options.BrailleGlyphStyle() == 1 ? 1 : 0;
  d.scheme = options.ColourScheme();
  d.caret_blinking = options.CaretBlinking() == 1;
  d.guide_line = options.GuideLine() == 1;
  return d;
}

std::optional<std::pair<int, int>> CaretCellPosition(const DrawSettings& d, int column, int row) {
  int x = d.ConcaveRows() ? (static_cast<int>(d.columns) - column) * d.Pitch() : d.Pitch() * column;
  x += d.Margin();
  const int y = row * d.m.h;
  if (x < 0 || y < 0) return std::nullopt;
  return std::pair{x, y};
}

int EntryCellX(const DrawSettings& d, int cursor) {
  // The byte length of "複写文字列：" halved: six full-width characters.
  return 6 * d.m.w + d.Pitch() * cursor;
}

// A click beside the cells changes the row but keeps the current column. Column d.columns is
// accepted, as the caret may stand after the last cell. Mirrored rows invert CaretCellPosition:
// with 32 columns, a click on the 27th pitch gives column 5.
CaretCell ClickedCell(const DrawSettings& d, int x, int y, CaretCell current) {
  CaretCell cell = current;
  const int h = std::max(d.m.h, 1);
  const int pitch = std::max(d.Pitch(), 1);
  const int last_row = std::max(static_cast<int>(d.screen_rows) - 1, 0);
  cell.row = static_cast<unsigned>(std::clamp(y / h, 0, last_row));
  if (d.line_numbers && x < 2 * d.m.w) return cell;
  const int column = (x - d.Margin()) / pitch;
  if (column < 0 || column > static_cast<int>(d.columns)) return cell;
  cell.column = static_cast<unsigned>(column);
  if (d.ConcaveRows()) cell.column = d.columns - cell.column;
  return cell;
}

std::optional<CentredView> CentreView(unsigned lines_per_page, unsigned screen_rows, int page,
                                      int line) {
  if (page == 0) return std::nullopt;
  const long long per_page = lines_per_page;
  const long long half = screen_rows / 2;
  const long long before = per_page * (page - 1);
  const long long top = before + line - half - 1;
  if (top < 0) {
    return CentredView{0, static_cast<unsigned>(std::max(line + before - 1, 0LL))};
  }
  return CentredView{static_cast<size_t>(top), static_cast<unsigned>(half)};
}

int ScrollMaximum(size_t line_count, unsigned screen_rows) {
  // The sizes are compared first because their unsigned difference would wrap for a short
  // document.
  return line_count > screen_rows ? static_cast<int>(line_count - screen_rows) : 0;
}

}  // namespace rovo::screen
