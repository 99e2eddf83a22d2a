// How one row of the text area is drawn: the text
// display draws the row's translation, the braille display its cells, convex
// or mirrored (concave), each with line number, end mark and blank signs.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/screen/display_list.h"

namespace rovo::screen {

inline constexpr char16_t kEndMark = u'◇';
inline constexpr char16_t kPageLineEndMark = u'◆';
inline constexpr char16_t kFullWidthBlank = u'　';

// ((top line + row) mod lines per page) + 1.
int LineNumberOfRow(size_t top_line, unsigned row, unsigned lines_per_page);
// "%02d：" for the convex forms, "：%02d" for the concave one.
std::u16string LineNumberText(int number, bool concave);

// The colours of a row's cells and blank signs (2 and 4, or 3 and 5 for a
// row that shows a page line).
struct RowColours {
  int cells;
  int blank;
};
RowColours RowColoursOf(bool page_line_row);

// Appends the ops of one row at y. `translated` is the row's line in the
// translator's screen form, `cells` the line itself.
void AppendTextRow(const DrawSettings& d, int y, std::u16string_view translated, bool page_line_row,
                   int line_number, DisplayList& out);
void AppendBrailleRow(const DrawSettings& d, int y, std::string_view cells, bool page_line_row,
                      int line_number, DisplayList& out);

// Collects characters drawn one pitch apart into as few text ops as possible:
// a new op starts where the font or the colour changes.
class CellRunWriter {
 public:
  CellRunWriter(DisplayList& out, int x, int y, int pitch, int background)
      : out_(out), x_(x), y_(y), pitch_(pitch), background_(background) {}
  ~CellRunWriter() { Flush(); }
  CellRunWriter(const CellRunWriter&) = delete;
  CellRunWriter& operator=(const CellRunWriter&) = delete;

  void Put(char16_t ch, int colour, FontKind font);
  // One unit of translated text: a cell glyph takes the convex braille font.
  void PutDisplayUnit(char16_t unit, int colour);
  // A cell code in the braille font `font`; blanks as `blank_sign` in the text font.
  void PutCell(unsigned char cell, const RowColours& colours, FontKind font, char16_t blank_sign);
  int x() const { return x_; }
  // Ends the current op and moves on by `advance` pixels.
  void Skip(int advance);

 private:
  void Flush();

  DisplayList& out_;
  int x_;
  int y_;
  int pitch_;
  int background_;
  std::u16string text_;
  int run_x_ = 0;
  int colour_ = -1;
  FontKind font_ = FontKind::kText;
};

}  // namespace rovo::screen
