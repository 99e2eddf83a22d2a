// The info band under the text area: the caret row echoed in
// the other display form, the string being entered with its label, or a
// short message.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/screen/display_list.h"
#include "rovo/core/screen/entry_modes.h"

namespace rovo::screen {

// The info band's entry mode, an EntryModeValue.
int InfoBandEntryMode();
void SetInfoBandEntryMode(int mode);

// "複写文字列：" (1), "検索文字列：" (2, 3), "置換文字列：" (4).
std::u16string EntryLabel(int mode);

// The texts of ShowInfoMessage; code 7 carries the replacement count. An
// unknown code gives an empty text.
std::u16string InfoMessageText(int code, int count);

// The band painted in the background colour with a colour-7 outline.
void AppendBandGround(const PixelRect& band, DisplayList& out);

// Echo in the text display: the caret row's cells in braille, convex from the
// left or mirrored with the end mark first. `page_end` chooses "◆".
void AppendCellEcho(const DrawSettings& d, const PixelRect& band, std::string_view cells,
                    bool page_end, DisplayList& out);
// Echo in the braille display: the row's translation as the text display
// draws it (blank fill and end mark included).
void AppendTextEcho(const DrawSettings& d, const PixelRect& band, std::u16string_view translated,
                    bool page_line_row, DisplayList& out);

// String entry: the label, then the entry string (translated in the text
// display, cells in the braille display) followed by "◇".
void AppendEntry(const DrawSettings& d, const PixelRect& band, int mode, std::string_view cells,
                 std::u16string_view translated, DisplayList& out);

// A message at x = 0 in colour 9.
void AppendMessage(const PixelRect& band, std::u16string text, DisplayList& out);

}  // namespace rovo::screen
