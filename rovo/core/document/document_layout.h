// The shape of a document. Values are clamped to what page arithmetic can
// work with, so a damaged settings file can never make a page zero lines long.
#pragma once

#include <algorithm>

#include "rovo/core/settings/option_store.h"

namespace rovo {

struct DocumentLayout {
  unsigned cells_per_line;
  unsigned lines_per_page;
  bool page_line_processing;
  unsigned screen_rows;

  static unsigned ClampCells(int cells) { return static_cast<unsigned>(std::clamp(cells, 1, 99)); }
  static unsigned ClampLines(int lines) { return static_cast<unsigned>(std::clamp(lines, 2, 99)); }

  // The settings as they are now: what a new document takes.
  static DocumentLayout Read(const OptionStore& options) {
    return {ClampCells(options.CellsPerLine()), ClampLines(options.LinesPerPage()),
            options.PageLineProcessing() == 1,
            static_cast<unsigned>(std::max(options.ScreenRows(), 1))};
  }
};

}  // namespace rovo
