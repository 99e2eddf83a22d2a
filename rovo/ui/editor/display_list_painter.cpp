/*
 * Turns a display list into pixels: fills and frames go straight to the painter, text is shaped
 * into glyph runs, and braille cells are drawn once into images and then copied. Paint walks the
 * operations in list order, so later ones cover earlier ones. The font's measures are taken once
 * in the constructor and give both text and cells their size. Two caches, one for glyphs by
 * character and one for cell images by look, grow as Paint meets new content, which is why Paint
 * is not const while Bounds is.
 */
#include "rovo/ui/editor/display_list_painter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>

#include <algorithm>

#include "rovo/core/screen/colours.h"

namespace rovo::ui {
namespace {

using screen::DisplayList;
using screen::DrawOp;
using screen::FontKind;
using screen::OpKind;

constexpr int kTextPixelSize = 20;
constexpr const char* kTextFamily = "IPAGothic";
constexpr const char* kTextFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

QRgb ToQRgb(screen::Rgb c) {
  return qRgb(c.r, c.g, c.b);
}

// Mixes channel by channel and truncates: black over white with a share of 0.4 gives 0 * 0.4 + 255
// * 0.6 = 153.
QRgb Blend(QRgb a, QRgb b, double share_of_a) {
  auto mix = [&](int x, int y) { return static_cast<int>(x * share_of_a + y * (1 - share_of_a)); };
  return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

}  // namespace

// The static initialiser runs once per process and tries the font files in order only when the
// family is not installed. If none loads, the font is still returned and Qt substitutes another,
// guided by the typewriter hint. The size is in pixels, so it does not change with the screen's
// resolution.
QFont EditorTextFont() {
  static const bool loaded = [] {
    if (QFontDatabase::families().contains(kTextFamily)) return true;
    for (const char* file : kTextFontFiles) {
      if (QFontDatabase::addApplicationFont(file) >= 0) return true;
    }
    return false;
  }();
  (void)loaded;
  QFont font(kTextFamily);
  font.setPixelSize(kTextPixelSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setKerning(false);
  return font;
}

screen::FontMeasures MeasureFont(const QFont& font) {
  const QFontMetrics metrics(font);
  // IPA Gothic reports no external leading. With none, text drawn 4 pixels
  // below the info band's top (h + 4e high) would lose its bottom 4 pixels
  // to the function-key band; one pixel makes both kinds of band hold their
  // text exactly.
  return {metrics.horizontalAdvance(QChar(0x3000)), metrics.height(),
          std::max(metrics.leading(), 1)};
}

namespace {

// Dots stand the same distance apart across and down, centred in the cell.
double DotSpacing(int width, int height) {
  // A 20 x 20 cell gives min(8, 5.6) = 5.6, so the height decides and three rows of dots fit.
  return std::min(width * 0.40, height * 0.28);
}

}  // namespace

QPointF DotCentre(int dot, bool concave, int width, int height) {
  // Dots 1 to 3 run down the left column and 4 to 6 down the right. In a 20 x 20 cell dot 1 is
  // centred at (7.2, 4.4); on the concave side it moves to (12.8, 4.4).
  int column = dot <= 3 ? 0 : 1;
  if (concave) column = 1 - column;
  const int row = (dot - 1) % 3;
  const double d = DotSpacing(width, height);
  return {width / 2.0 + (column == 0 ? -d / 2 : d / 2), height / 2.0 + (row - 1) * d};
}

double DotRadius(int width, int height) {
  return DotSpacing(width, height) * 0.38;
}

DisplayListPainter::DisplayListPainter(const QFont& font)
    : font_(font), raw_(QRawFont::fromFont(font)), measures_(MeasureFont(font)) {
  ascent_ = QFontMetrics(font).ascent();
}

// Without a pitch each character counts as full width, while Shape uses the real advances. For
// half-width text the bounds are therefore wider than what gets painted.
int DisplayListPainter::TextWidth(const DrawOp& op) const {
  const int n = static_cast<int>(op.text.size());
  return op.pitch > 0 ? n * op.pitch : n * measures_.w;
}

QRect DisplayListPainter::Bounds(const DisplayList& list) const {
  // Starts as a null rectangle, which the union ignores, so the origin is not pulled into the
  // result. An empty list returns it unchanged.
  QRect bounds;
  for (const DrawOp& op : list.ops) {
    if (op.kind == OpKind::kText) {
      bounds |= QRect(op.x, op.y, TextWidth(op), measures_.h);
    } else {
      bounds |= QRect(op.x, op.y, op.width, op.height);
    }
  }
  if (list.clip) {
    bounds &= QRect(list.clip->x, list.clip->y, list.clip->width, list.clip->height);
  }
  return bounds;
}

void DisplayListPainter::Paint(QPainter& painter, const DisplayList& list) {
  painter.save();
  if (list.clip) {
    painter.setClipRect(QRect(list.clip->x, list.clip->y, list.clip->width, list.clip->height));
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const DrawOp& op : list.ops) {
    const QRgb colour = ToQRgb(screen::ColourOf(list.scheme, op.colour));
    switch (op.kind) {
      case OpKind::kFill:
        painter.fillRect(QRect(op.x, op.y, op.width, op.height), QColor(colour));
        break;
      case OpKind::kFrame:
        if (op.width <= 0 || op.height <= 0) break;
        painter.setPen(QPen(QColor(colour), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle given, so a frame 10 wide
        // is drawn with 9 to stay inside its bounds.
        painter.drawRect(QRect(op.x, op.y, op.width - 1, op.height - 1));
        break;
      case OpKind::kText:
        PaintText(painter, op, list);
        break;
    }
  }
  painter.restore();
}

// Looks up a glyph and advance for each character, asking the font only the first time, and places
// them from x along the baseline. A positive pitch replaces the font's own advance.
DisplayListPainter::Glyphs DisplayListPainter::Shape(const std::u16string& text, int x,
                                                     int baseline, int pitch) {
  Glyphs glyphs;
  glyphs.indexes.reserve(text.size());
  glyphs.positions.reserve(text.size());
  int pen = x;
  for (char16_t ch : text) {
    auto found = glyph_cache_.find(ch);
    if (found == glyph_cache_.end()) {
      const QChar qch(ch);
      quint32 index = 0;
      int count = 1;
      raw_.glyphIndexesForChars(&qch, 1, &index, &count);
      const QList<QPointF> advance = raw_.advancesForGlyphIndexes(QList<quint32>{index});
      const int width = advance.isEmpty() ? measures_.w : qRound(advance.front().x());
      found = glyph_cache_.emplace(ch, std::pair{index, width}).first;
    }
    const auto [index, advance] = found->second;
    // Index 0 is the font's missing-glyph box. One such character marks the whole text incomplete
    // and sends PaintText down its fallback path.
    if (index == 0 && ch != u' ') glyphs.complete = false;
    glyphs.indexes.push_back(index);
    glyphs.positions.emplace_back(pen, baseline);
    pen += pitch > 0 ? pitch : advance;
  }
  glyphs.width = pen - x;
  return glyphs;
}

void DisplayListPainter::PaintText(QPainter& painter, const DrawOp& op, const DisplayList& list) {
  screen::Rgb fg = screen::ColourOf(list.scheme, op.colour);
  if (op.complement) fg = screen::Complement(fg);
  const QRgb text_colour = ToQRgb(fg);
  const QRgb background = ToQRgb(screen::ColourOf(list.scheme, op.background));
  if (op.font != FontKind::kText) {
    PaintCells(painter, op, list, text_colour, background);
    return;
  }
  // Operations give the top of the text, glyph positions the baseline, hence the added ascent.
  const Glyphs glyphs = Shape(op.text, op.x, op.y + ascent_, op.pitch);
  painter.fillRect(QRect(op.x, op.y, glyphs.width, measures_.h), QColor(background));
  painter.setPen(QColor(text_colour));
  if (glyphs.complete) {
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(QList<quint32>(glyphs.indexes.begin(), glyphs.indexes.end()));
    run.setPositions(QList<QPointF>(glyphs.positions.begin(), glyphs.positions.end()));
    painter.drawGlyphRun(QPointF(0, 0), run);
    return;
  }
  // A character the text font lacks: let Qt find a font that has it.
  painter.setFont(font_);
  // Characters are drawn singly at the positions Shape computed, so a substitute font with other
  // widths cannot shift the columns.
  for (size_t i = 0; i < op.text.size(); ++i) {
    painter.drawText(glyphs.positions[i], QString(QChar(op.text[i])));
  }
}

void DisplayListPainter::PaintCells(QPainter& painter, const DrawOp& op, const DisplayList& list,
                                    QRgb fg, QRgb bg) {
  const int advance = op.pitch > 0 ? op.pitch : measures_.w;
  const bool concave = op.font == FontKind::kBrailleConcave;
  int x = op.x;
  for (char16_t ch : op.text) {
    painter.drawImage(QPoint(x, op.y), CellImage(screen::DotsOfCellChar(ch), concave,
                                                 list.glyph_style, fg, bg, advance));
    x += advance;
  }
}

const QImage& DisplayListPainter::CellImage(uint8_t dots, bool concave, int style, QRgb fg, QRgb bg,
                                            int width) {
  // Packs the look of a cell into two numbers: dots in bits 0 to 5, concave in bit 6, style 1 in
  // bit 7, the width above. Dots 0x03, concave, 20 wide gives 0x1443. Dots must fit in six bits or
  // they would run into the flags. Cell height is left out because it is fixed for the painter's
  // life.
  const CellKey key{dots | (concave ? 0x40u : 0u) | (style == 1 ? 0x80u : 0u) |
                        (static_cast<uint64_t>(width) << 8),
                    (static_cast<uint64_t>(fg & 0xffffff) << 24) | (bg & 0xffffff)};
  auto found = cells_.find(key);
  if (found != cells_.end()) return found->second;

  const int w = measures_.w;
  const int h = measures_.h;
  QImage image(std::max(width, 1), std::max(h, 1), QImage::Format_RGB32);
  image.fill(bg);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Dots are laid out for the font's own cell size, not the image width, so a wider pitch adds
  // blank space on the right and leaves the dots in place.
  const double radius = DotRadius(w, h);
  for (int dot = 1; dot <= 6; ++dot) {
    const QPointF centre = DotCentre(dot, concave, w, h);
    if (dots & (1u << (dot - 1))) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(fg));
      p.drawEllipse(centre, radius, radius);
    } else if (style == 1) {
      // Style 1 shows unset dots as faint rings; the radius shrinks by half the pen width so a
      // ring is no larger than a filled dot.
      p.setPen(QPen(QColor(Blend(fg, bg, 0.4)), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(centre, radius - 0.5, radius - 0.5);
    }
  }
  // Painting has to end before the image is moved into the cache.
  p.end();
  // References into an unordered_map survive rehashing, so the returned image stays valid as more
  // cells are added.
  return cells_.emplace(key, std::move(image)).first->second;
}

}  // namespace rovo::ui
