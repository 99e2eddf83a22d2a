// What a screen reader and a refreshable braille display read of the editor
// window: the caret line as text with the caret offset in it, the info
// band's entry or message as the area's name and the title's status in
// words. The Qt accessibility bridge only passes these on.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/screen/title.h"

namespace rovo::screen {

// The area's name while the info band only echoes the caret row.
inline constexpr std::u16string_view kEditingAreaName = u"点字編集";

struct AccessibleView {
  std::u16string line;  // one character per cell
  int caret = 0;        // offset of the caret cell in `line`
  std::u16string name;
  std::u16string description;
  bool operator==(const AccessibleView&) const = default;
};

// Cell 0x20..0x5F as its Unicode braille pattern U+2800..U+283F, the
// dots of the cell table; any other byte as the blank pattern.
char16_t BraillePattern(unsigned char cell);
std::u16string BraillePatterns(std::string_view cells);

// Screen-form text with each cell glyph (an indicator has no print form)
// turned into the braille pattern of its cell, so that a reader never meets
// private-use characters and each cell stays one character; a voicing cell
// before its kana becomes "゛" or "゜".
std::u16string ReadableScreenText(std::u16string_view screen_text);

// "3ページ 5行 12マス ローマ字 R1 挿入": page, line and column counted
// from 1, the input method's name and code, the insert state.
std::u16string AccessibleStatus(const TitleFields& fields);

// The events the bridge sends when the view changed from `before` to `after`.
struct AccessibleChanges {
  bool line = false;
  bool caret = false;
  bool name = false;
  bool description = false;
};
AccessibleChanges CompareViews(const AccessibleView& before, const AccessibleView& after);

}  // namespace rovo::screen
