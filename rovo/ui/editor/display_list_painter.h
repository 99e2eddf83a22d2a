// Paints display lists (rovo/core/screen) with QPainter: text in the
// window's fixed-pitch text font, braille cells as dots. No drawing rule
// lives here; the lists say what goes where.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRawFont>

#include <unordered_map>
#include <vector>

#include "rovo/core/screen/display_list.h"
#include "rovo/core/screen/geometry.h"

namespace rovo::ui {

// The text font: IPA Gothic (fonts-ipafont-gothic), full-width characters
// exactly two half-width characters wide.
QFont EditorTextFont();

// w, h and e of a font.
screen::FontMeasures MeasureFont(const QFont& font);

// Where dot `dot` (1..6) of a braille cell `width` x `height` pixels has its
// centre; the concave side swaps the columns.
QPointF DotCentre(int dot, bool concave, int width, int height);
double DotRadius(int width, int height);

class DisplayListPainter {
 public:
  explicit DisplayListPainter(const QFont& font = EditorTextFont());

  const QFont& font() const { return font_; }
  const screen::FontMeasures& measures() const { return measures_; }

  void Paint(QPainter& painter, const screen::DisplayList& list);
  // The rectangle a list draws into (for partial updates).
  QRect Bounds(const screen::DisplayList& list) const;

 private:
  struct Glyphs {
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
    int width = 0;
    bool complete = true;
  };
  void PaintText(QPainter& painter, const screen::DrawOp& op, const screen::DisplayList& list);
  void PaintCells(QPainter& painter, const screen::DrawOp& op, const screen::DisplayList& list,
                  QRgb fg, QRgb bg);
  Glyphs Shape(const std::u16string& text, int x, int baseline, int pitch);
  int TextWidth(const screen::DrawOp& op) const;
  const QImage& CellImage(uint8_t dots, bool concave, int style, QRgb fg, QRgb bg, int width);

  QFont font_;
  QRawFont raw_;
  screen::FontMeasures measures_;
  int ascent_ = 0;
  std::unordered_map<char16_t, std::pair<quint32, int>> glyph_cache_;  // index, advance
  struct CellKey {
    uint64_t shape;  // dots, orientation, style, width
    uint64_t colours;
    bool operator==(const CellKey&) const = default;
  };
  struct CellKeyHash {
    size_t operator()(const CellKey& k) const { return k.shape * 1000003u ^ k.colours; }
  };
  std::unordered_map<CellKey, QImage, CellKeyHash> cells_;
};

}  // namespace rovo::ui
