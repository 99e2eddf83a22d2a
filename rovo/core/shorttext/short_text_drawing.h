// How a short-text window draws a row: the key and ":", then the value as
// cells or as its kana, blank signs, the end mark "◇", and in the
// registration window the keys typed but not yet converted.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/screen/display_list.h"

namespace rovo {

// Colours of the short-text windows' rows.
inline constexpr int kShortTextGround = 12;
inline constexpr int kShortTextKey = 13;
inline constexpr int kShortTextUnit = 14;
inline constexpr int kShortTextBlank = 15;
inline constexpr int kShortTextPending = 16;

struct ShortTextLayout {
  screen::FontMeasures m;  // w: character width, h: line height
  int s = 1;               // cell spacing
  unsigned entry_width = 32;
  bool blank_sign = false;   // blanks as "□"
  bool text_display = true;  // kana instead of cells

  int Pitch() const { return m.w + s; }
  int ValueX() const { return 2 * m.w; }
  int ColumnX(unsigned column) const { return ValueX() + static_cast<int>(column) * Pitch(); }
};

// One row at y. `key` is the Shift-JIS key (may be empty), `translated` the
// value's translation (used in the text display only).
void AppendShortTextRow(const ShortTextLayout& layout, int y, std::string_view key,
                        std::string_view value, std::u16string_view translated,
                        screen::DisplayList& out);

// Pending keys (ASCII or half-width katakana bytes) at the entry column.
void AppendPendingInput(const ShortTextLayout& layout, int y, unsigned column,
                        std::string_view pending, screen::DisplayList& out);

}  // namespace rovo
