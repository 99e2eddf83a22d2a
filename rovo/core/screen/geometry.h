// Where things are in the editor window's client area: the bands measured from the font, the
// settings a drawing reads, the caret's pixel position and the cell under a click.
#pragma once

#include <optional>

#include "rovo/core/settings/option_store.h"

namespace rovo::screen {

// The text font's measures: line height h, cell width w (one full-width
// character), external leading e.
struct FontMeasures {
  int w = 0;
  int h = 0;
  int e = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int Bottom() const { return y + height; }
  bool operator==(const PixelRect&) const = default;
};

// The bands of a client area, from the top: text area, info band, function-key
// band 1 (F1..F5), function-key band 2 (F6..F10).
struct ScreenGeometry {
  int width = 0;
  int height = 0;
  int text_area_height = 0;
  int screen_rows = 0;  // full rows of the text area
  PixelRect info_band;
  PixelRect key_band1;
  PixelRect key_band2;
};

ScreenGeometry ComputeGeometry(FontMeasures m, int client_width, int client_height);

// Text in the info band stands this far below the band's top; in a
// function-key band one pixel below.
inline constexpr int kInfoTextOffset = 4;
inline constexpr int kKeyBandTextOffset = 1;

// Everything one drawing reads from the settings, read at the moment of use.
struct DrawSettings {
  FontMeasures m;
  int s = 1;              // cell spacing
  unsigned columns = 32;  // cells per line
  unsigned lines_per_page = 22;
  bool page_line_processing = true;
  unsigned screen_rows = 20;
  bool line_numbers = true;
  bool blank_sign = false;   // blank cells show as "□"
  bool text_display = true;  // display format other than 0
  bool concave = false;      // the mirrored side of the braille display
  int glyph_style = 0;       // 1: faint circles for unraised dots
  int scheme = 0;
  bool caret_blinking = true;
  bool guide_line = false;

  int Pitch() const { return m.w + s; }
  int Margin() const { return line_numbers ? 2 * m.w : 0; }
  // Concave drawing applies only to the braille display.
  bool ConcaveRows() const { return concave && !text_display; }
  char16_t BlankSign() const { return blank_sign ? u'□' : u'　'; }
};

DrawSettings ReadDrawSettings(const OptionStore& options, FontMeasures m);

// The caret cell's top-left corner in the text area:
// mirrored in the concave braille display. Nothing when it would be negative.
std::optional<std::pair<int, int>> CaretCellPosition(const DrawSettings& d, int column, int row);

// x of a character of the string being entered in the info band, at entry
// cursor `cursor`.
int EntryCellX(const DrawSettings& d, int cursor);

// The caret after a left-button release at (x, y).
struct CaretCell {
  unsigned column = 0;
  unsigned row = 0;
  bool operator==(const CaretCell&) const = default;
};
CaretCell ClickedCell(const DrawSettings& d, int x, int y, CaretCell current);

// Top line and caret row that show (page, line) in the middle row
// (CentreOnLine); nothing when page is 0.
struct CentredView {
  size_t top_line = 0;
  unsigned caret_row = 0;
  bool operator==(const CentredView&) const = default;
};
std::optional<CentredView> CentreView(unsigned lines_per_page, unsigned screen_rows, int page,
                                      int line);

// The scroll bar's maximum: line count - screen rows, or 0.
int ScrollMaximum(size_t line_count, unsigned screen_rows);

}  // namespace rovo::screen
