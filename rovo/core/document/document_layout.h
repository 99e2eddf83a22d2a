// The shape of a document, read from the settings at every use. Values are
// clamped to what page arithmetic can work with, so a damaged settings file
// can never make a page zero lines long.
#pragma once

#include <algorithm>

#include "rovo/core/settings/option_store.h"

namespace rovo {

struct DocumentLayout {
  unsigned cells_per_line;
  unsigned lines_per_page;
  bool page_line_processing;
  unsigned screen_rows;

  static DocumentLayout Read(const OptionStore& options) {
    return {static_cast<unsigned>(std::clamp(options.CellsPerLine(), 1, 99)),
            static_cast<unsigned>(std::clamp(options.LinesPerPage(), 2, 99)),
            options.PageLineProcessing() == 1,
            static_cast<unsigned>(std::max(options.ScreenRows(), 1))};
  }
};

}  // namespace rovo
