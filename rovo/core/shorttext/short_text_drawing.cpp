/*
 * Turns one row of a short-text window into display-list entries, painting the grounds first and
 * the signs over them. Key, colon and value start at fixed multiples of the character width, and
 * both functions take these positions from the same layout, so pending keys land on the column
 * where the value's cells are drawn.
 */
#include "rovo/core/shorttext/short_text_drawing.h"

#include "platform/codec.h"

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/row_drawing.h"

namespace rovo {

void AppendShortTextRow(const ShortTextLayout& layout, int y, std::string_view key,
                        std::string_view value, std::u16string_view translated,
                        screen::DisplayList& out) {
  using screen::FontKind;
  const int background = layout.text_display ? kShortTextGround : screen::kBackground;
  out.Fill(0, y, layout.ValueX(), layout.m.h, kShortTextGround);
  if (!key.empty()) {
    out.Text(0, y, platform::KeyBytesToUtf16(key), kShortTextKey, kShortTextGround, FontKind::kText,
             0);
  }
  out.Text(layout.m.w, y, u":", kShortTextKey, kShortTextGround, FontKind::kText, 0);
  // One column more than the entry width is filled, because the end mark follows a full value:
  // width 32 needs 33 columns.
  out.Fill(layout.ValueX(), y, static_cast<int>(layout.entry_width + 1) * layout.Pitch(),
           layout.m.h, background);

  const char16_t blank_sign = layout.blank_sign ? u'□' : u'　';
  screen::CellRunWriter units(out, layout.ValueX(), y, layout.Pitch(), background);
  if (!layout.text_display) {
    for (char cell : value) {
      units.PutCell(static_cast<unsigned char>(cell), {kShortTextUnit, kShortTextBlank},
                    FontKind::kBrailleConvex, blank_sign);
    }
  } else {
    for (char16_t unit : translated) {
      // The translation may carry a blank in three forms; they are drawn alike, as the sign the
      // setting asks for.
      if (unit == u'　' || unit == u'□' || unit == u' ') {
        units.Put(blank_sign, kShortTextBlank, FontKind::kText);
      } else {
        units.PutDisplayUnit(unit, kShortTextUnit);
      }
    }
  }
  units.Put(screen::kEndMark, kShortTextUnit, FontKind::kText);
}

void AppendPendingInput(const ShortTextLayout& layout, int y, unsigned column,
                        std::string_view pending, screen::DisplayList& out) {
  if (pending.empty()) return;
  std::u16string text = platform::KeyBytesToUtf16(pending);
  // A lone key such as "k" becomes "k ", so at least two units are painted over what lies below.
  if (text.size() == 1) text += u' ';
  out.Text(layout.ColumnX(column), y, std::move(text), kShortTextPending, kShortTextGround,
           screen::FontKind::kText, 0);
}

}  // namespace rovo
