/*
 * Composes the info band's contents as display list entries: its ground, an echo of a row, a
 * string being entered, or a message. The append functions draw nothing themselves and add to the
 * caller's list in painting order, so the ground has to be appended before any text. Echoes and
 * entries place their characters one pitch apart through CellRunWriter and close with an end mark.
 * The entry mode is the one piece of state kept here.
 */
#include "rovo/core/screen/info_band.h"

#include <algorithm>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/row_drawing.h"

namespace rovo::screen {
namespace {

// One value for the whole process, not one per screen. AppendEntry does not read it; its caller
// passes the mode in.
int entry_mode = 0;

// Echo and entry strings start after "    " (two cell widths) when line
// numbers are shown, so that they stand under the cells of the rows.
int EchoStart(const DrawSettings& d, int y, DisplayList& out) {
  if (!d.line_numbers) return 0;
  out.Text(0, y, u"    ", kEchoCells, kBackground, FontKind::kText, 0);
  return 2 * d.m.w;
}

}  // namespace

int InfoBandEntryMode() {
  return entry_mode;
}
void SetInfoBandEntryMode(int mode) {
  entry_mode = mode;
}

std::u16string EntryLabel(int mode) {
  switch (mode) {
    case 1:
      return u"複写文字列：";
    case 4:
      return u"置換文字列：";
    // Every mode except 1 and 4 gets the search label.
    default:
      return u"検索文字列：";
  }
}

// The count is used by code 7 alone, where 12 gives "12個の文字列を置換しました" after the indent. An unknown
// code gives an empty string.
std::u16string InfoMessageText(int code, int count) {
  switch (code) {
    case 0:
      return u"    チェック中";
    case 1:
      return u"    チェック終了";
    case 2:
      return u"    検索中";
    case 3:
      return u"    空行が見つかりません";
    case 4:
      return u"    文字列が見つかりません";
    case 5:
      return u"    タイトルが見つかりません";
    case 6:
      return u"    文頭が見つかりません";
    case 7: {
      std::u16string text = u"    ";
      for (char c : std::to_string(count)) text += static_cast<char16_t>(c);
      return text + u"個の文字列を置換しました";
    }
    default:
      return {};
  }
}

void AppendBandGround(const PixelRect& band, DisplayList& out) {
  // Filled first, since the fill covers the whole rectangle and would wipe out the frame.
  out.Fill(band.x, band.y, band.width, band.height, kBackground);
  out.Frame(band, kEchoCells);
}

void AppendCellEcho(const DrawSettings& d, const PixelRect& band, std::string_view cells,
                    bool page_end, DisplayList& out) {
  const int y = band.y + kInfoTextOffset;
  const RowColours colours{kEchoCells, kEchoBlank};
  const std::u16string end_mark(1, page_end ? kPageLineEndMark : kEndMark);
  const int start = EchoStart(d, y, out);
  if (!d.concave) {
    CellRunWriter echo(out, start, y, d.Pitch(), kBackground);
    for (char cell : cells) {
      echo.PutCell(static_cast<unsigned char>(cell), colours, FontKind::kBrailleConvex,
                   d.BlankSign());
    }
    echo.Put(end_mark[0], kEchoCells, FontKind::kText);
    return;
  }
  // Mirrored rows read from right to left, so the end mark comes first and the cells follow in
  // reverse: cells a, b, c appear as mark, c, b, a.
  out.Text(start, y, end_mark, kEchoCells, kBackground, FontKind::kText, 0);
  CellRunWriter echo(out, start + d.m.w, y, d.Pitch(), kBackground);
  // Testing before the decrement lets the unsigned index reach 0 and skips the loop for an empty
  // row.
  for (size_t i = cells.size(); i-- > 0;) {
    echo.PutCell(static_cast<unsigned char>(cells[i]), colours, FontKind::kBrailleConcave,
                 d.BlankSign());
  }
}

// Unlike the cell echo, this one is cut or padded to exactly d.columns characters: 5 characters in
// a 32-column line are followed by 27 blanks, and the end mark stands in the 33rd place.
void AppendTextEcho(const DrawSettings& d, const PixelRect& band, std::u16string_view translated,
                    bool page_line_row, DisplayList& out) {
  const int y = band.y + kInfoTextOffset;
  CellRunWriter echo(out, EchoStart(d, y, out), y, d.Pitch(), kBackground);
  const size_t shown = std::min<size_t>(translated.size(), d.columns);
  for (size_t i = 0; i < d.columns; ++i) {
    const char16_t unit = i < shown ? translated[i] : kFullWidthBlank;
    if (unit == kFullWidthBlank) {
      echo.Put(d.BlankSign(), kEchoBlank, FontKind::kText);
    } else {
      echo.PutDisplayUnit(unit, kEchoCells);
    }
  }
  echo.Put(page_line_row ? kPageLineEndMark : kEndMark, kEchoCells, FontKind::kText);
}

// The text display uses only `translated`, the braille display only `cells`. Text starts after the
// label whether or not line numbers are shown, and the concave setting changes the font but not
// the order of the cells.
void AppendEntry(const DrawSettings& d, const PixelRect& band, int mode, std::string_view cells,
                 std::u16string_view translated, DisplayList& out) {
  const int y = band.y + kInfoTextOffset;
  out.Text(0, y, EntryLabel(mode), kInfoText, kBackground, FontKind::kText, 0);
  CellRunWriter entry(out, EntryCellX(d, 0), y, d.Pitch(), kBackground);
  if (d.text_display) {
    for (char16_t unit : translated) {
      if (unit == kFullWidthBlank) {
        entry.Put(d.BlankSign(), kEntryBlank, FontKind::kText);
      } else {
        entry.PutDisplayUnit(unit, kEntryCells);
      }
    }
  } else {
    const FontKind font = d.concave ? FontKind::kBrailleConcave : FontKind::kBrailleConvex;
    for (char cell : cells) {
      // The cast keeps bytes above 0x7F from turning negative where char is signed.
      entry.PutCell(static_cast<unsigned char>(cell), {kEntryCells, kEntryBlank}, font,
                    d.BlankSign());
    }
  }
  entry.Put(kEndMark, kEntryCells, FontKind::kText);
}

void AppendMessage(const PixelRect& band, std::u16string text, DisplayList& out) {
  out.Text(0, band.y + kInfoTextOffset, std::move(text), kInfoText, kBackground, FontKind::kText,
           0);
}

}  // namespace rovo::screen
