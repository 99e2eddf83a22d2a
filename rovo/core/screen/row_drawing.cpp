/*
 * Builds the text ops for one visible row and appends them to a DisplayList. Both row functions
 * pick the colours, then feed a CellRunWriter one column at a time up to the configured width, so
 * a short line is padded and a long one cut. The writer holds a pending run and emits it when the
 * font or colour changes, on a skip, or when it is destroyed.
 */
#include "rovo/core/screen/row_drawing.h"

#include <algorithm>

#include "rovo/core/screen/colours.h"

namespace rovo::screen {
namespace {

std::u16string TwoDigits(int number) {
  // Keeps the result at two characters; unclamped, 100 would make the first one u'0' + 10, a
  // colon.
  number = std::clamp(number, 0, 99);
  return {static_cast<char16_t>(u'0' + number / 10), static_cast<char16_t>(u'0' + number % 10)};
}

}  // namespace

int LineNumberOfRow(size_t top_line, unsigned row, unsigned lines_per_page) {
  if (lines_per_page == 0) return 1;
  return static_cast<int>((top_line + row) % lines_per_page) + 1;
}

std::u16string LineNumberText(int number, bool concave) {
  return concave ? u"：" + TwoDigits(number) : TwoDigits(number) + u"：";
}

RowColours RowColoursOf(bool page_line_row) {
  return page_line_row ? RowColours{kPageLineCells, kPageLineBlank}
                       : RowColours{kRowCells, kRowBlank};
}

void CellRunWriter::Put(char16_t ch, int colour, FontKind font) {
  if (!text_.empty() && (colour != colour_ || font != font_)) Flush();
  // An empty run takes its position, colour and font from its first character; the values left
  // from the last run no longer count.
  if (text_.empty()) {
    run_x_ = x_;
    colour_ = colour;
    font_ = font;
  }
  text_ += ch;
  x_ += pitch_;
}

void CellRunWriter::PutDisplayUnit(char16_t unit, int colour) {
  if (IsCellGlyph(unit)) {
    Put(CellChar(CellOfGlyph(unit)), colour, FontKind::kBrailleConvex);
  } else {
    Put(unit, colour, FontKind::kText);
  }
}

void CellRunWriter::PutCell(unsigned char cell, const RowColours& colours, FontKind font,
                            char16_t blank_sign) {
  if (cell == ' ') {
    Put(blank_sign, colours.blank, FontKind::kText);
  } else {
    Put(CellChar(cell), colours.cells, font);
  }
}

void CellRunWriter::Skip(int advance) {
  // Without this the next character would join the pending run and the gap would be lost.
  Flush();
  x_ += advance;
}

void CellRunWriter::Flush() {
  if (text_.empty()) return;
  out_.Text(run_x_, y_, std::move(text_), colour_, background_, font_, pitch_);
  // A moved-from string has no guaranteed content, and Put relies on an empty one to start a run.
  text_.clear();
}

void AppendTextRow(const DrawSettings& d, int y, std::u16string_view translated, bool page_line_row,
                   int line_number, DisplayList& out) {
  const RowColours colours = RowColoursOf(page_line_row);
  if (d.line_numbers) {
    out.Text(0, y, LineNumberText(line_number, false), kLineNumber, kBackground, FontKind::kText,
             0);
  }
  CellRunWriter row(out, d.Margin(), y, d.Pitch(), kBackground);
  const size_t shown = std::min<size_t>(translated.size(), d.columns);
  for (size_t i = 0; i < d.columns; ++i) {
    const char16_t unit = i < shown ? translated[i] : kFullWidthBlank;
    // Padding and blanks inside the translation meet here, so both show the same sign.
    if (unit == kFullWidthBlank) {
      row.Put(d.BlankSign(), colours.blank, FontKind::kText);
    } else {
      row.PutDisplayUnit(unit, colours.cells);
    }
  }
  row.Put(page_line_row ? kPageLineEndMark : kEndMark, colours.cells, FontKind::kText);
}

void AppendBrailleRow(const DrawSettings& d, int y, std::string_view cells, bool page_line_row,
                      int line_number, DisplayList& out) {
  const RowColours colours = RowColoursOf(page_line_row);
  const char16_t end_mark = page_line_row ? kPageLineEndMark : kEndMark;
  auto cell_at = [&](size_t column) -> unsigned char {
    return column < cells.size() ? static_cast<unsigned char>(cells[column]) : ' ';
  };
  if (!d.concave) {
    if (d.line_numbers) {
      out.Text(0, y, LineNumberText(line_number, false), kLineNumber, kBackground, FontKind::kText,
               0);
    }
    CellRunWriter row(out, d.Margin(), y, d.Pitch(), kBackground);
    for (size_t c = 0; c < d.columns; ++c) {
      row.PutCell(cell_at(c), colours, FontKind::kBrailleConvex, d.BlankSign());
    }
    row.Put(end_mark, colours.cells, FontKind::kText);
    return;
  }
  // Concave: the margin is covered, the end mark comes first, then the cells
  // from the last column to the first, then the line number.
  out.Text(0, y, u"　　", kRowBlank, kBackground, FontKind::kText, 0);
  int x = d.Margin();
  out.Text(x, y, std::u16string(1, end_mark), colours.cells, kBackground, FontKind::kText, 0);
  x += d.m.w;
  {
    CellRunWriter row(out, x, y, d.Pitch(), kBackground);
    // Testing before decrementing visits columns - 1 down to 0 without the unsigned counter
    // wrapping.
    for (size_t c = d.columns; c-- > 0;) {
      row.PutCell(cell_at(c), colours, FontKind::kBrailleConcave, d.BlankSign());
    }
    // Put has already moved x() past the last cell; the final run is emitted at the closing brace,
    // ahead of the line number.
    x = row.x();
  }
  if (d.line_numbers) {
    out.Text(x, y, LineNumberText(line_number, true), kLineNumber, kBackground, FontKind::kText, 0);
  }
}

}  // namespace rovo::screen
