// What the editor does around a settings dialog page: remember the layout,
// show the page, and on OK bring the document in line with what changed.
#pragma once

#include <functional>

#include "rovo/core/document/braille_document.h"

namespace rovo {

struct SettingsPageOutcome {
  bool confirmed = false;
  bool view_reset = false;  // top line and caret moved; scrolling must be recomputed
  bool redraw = false;
};

// show_page shows page 0..4 and returns 1 when the user confirmed;
// reload_six_key_table loads the chord key assignment into the input tables.
SettingsPageOutcome RunSettingsPage(int page, BrailleDocument& document,
                                    const std::function<int(int)>& show_page,
                                    const std::function<void()>& reload_six_key_table);

}  // namespace rovo
