// Makes the editor's icon for the hicolor theme: a braille cell of six dot
// places on a blue tile, dots 2, 4 and 5 raised (ろ, the first letter of
// ろーぼ). One drawing gives the scalable SVG and each PNG size, so that they
// cannot drift apart. The same picture stands for VKA files.
//   make_icon OUTPUT_FOLDER   (writes OUTPUT_FOLDER/hicolor/...)
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

// In a 256-unit square.
constexpr double kTileMargin = 8, kTileRadius = 44, kDotRadius = 25, kRingWidth = 8;
// Centres lie evenly about 128. Rows are 62 apart, so dots of radius 25 keep a gap of 12 units;
// columns are 64 apart and keep 14.
constexpr double kColumns[2] = {96, 160};
constexpr double kRows[3] = {66, 128, 190};
constexpr bool kRaised[6] = {false, true, false, true, true, false};  // dots 1..6
const char* const kTile = "#1d4e89";
const char* const kDot = "#ffffff";
const char* const kRing = "#7fa6d6";

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Folder and file stem in one: main adds the size folder before it and the extension after it.
const char* const kNames[] = {"apps/rovo", "mimetypes/application-x-vka-braille"};

struct Dot {
  double x, y;
  bool raised;
};

// Index 3, dot 4, gives column 1 and row 0, so (160, 66), raised. The index is not checked.
Dot DotOf(int index) {  // index 0..5 for dots 1..6: down the left column, then the right
  return {kColumns[index / 3], kRows[index % 3], kRaised[index]};
}

// Must be changed together with Png, which draws the same shapes by painter calls; they share only
// the constants and DotOf.
QString Svg() {
  QString svg =
      QStringLiteral(
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
          "viewBox=\"0 0 256 256\">\n"
          "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n")
          .arg(kTileMargin)
          .arg(256 - 2 * kTileMargin)
          .arg(kTileRadius)
          .arg(QLatin1String(kTile));
  for (int i = 0; i < 6; ++i) {
    const Dot dot = DotOf(i);
    if (dot.raised) {
      svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                 .arg(dot.x)
                 .arg(dot.y)
                 .arg(kDotRadius)
                 .arg(QLatin1String(kDot));
    } else {
      // A stroke lies half on each side of its circle: radius 21 with width 8 reaches out to 25,
      // the edge of a raised dot.
      svg += QStringLiteral(
                 "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" "
                 "stroke-width=\"%5\"/>\n")
                 .arg(dot.x)
                 .arg(dot.y)
                 .arg(kDotRadius - kRingWidth / 2)
                 .arg(QLatin1String(kRing))
                 .arg(kRingWidth);
    }
  }
  return svg + QStringLiteral("</svg>\n");
}

QImage Png(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared first; the area outside the rounded tile
  // stays transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Everything after this is in the 256-unit square, pen widths too. At size 16 the factor is
  // 0.0625 and a dot's radius about 1.6 pixels.
  painter.scale(size / 256.0, size / 256.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(QLatin1String(kTile)));
  painter.drawRoundedRect(
      QRectF(kTileMargin, kTileMargin, 256 - 2 * kTileMargin, 256 - 2 * kTileMargin), kTileRadius,
      kTileRadius);
  for (int i = 0; i < 6; ++i) {
    const Dot dot = DotOf(i);
    if (dot.raised) {
      // The pen of a ring drawn before is still set, as when dot 2 follows dot 1; left on, it
      // would outline the raised dot and make it larger.
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(QLatin1String(kDot)));
      painter.drawEllipse(QPointF(dot.x, dot.y), kDotRadius, kDotRadius);
    } else {
      painter.setPen(QPen(QColor(QLatin1String(kRing)), kRingWidth));
      painter.setBrush(Qt::NoBrush);
      const double r = kDotRadius - kRingWidth / 2;
      painter.drawEllipse(QPointF(dot.x, dot.y), r, r);
    }
  }
  return image;
}

bool WriteText(const QString& path, const QString& text) {
  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (!file) return false;
  const QByteArray bytes = text.toUtf8();
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file) ==
                       static_cast<size_t>(bytes.size());
  // fclose comes first in the test so that the file is closed even after a short write. Its result
  // counts because buffered bytes may fail only then.
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon OUTPUT_FOLDER\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  for (const char* name : kNames) {
    const QString file = QString::fromLatin1(name);
    const QString scalable = root + QStringLiteral("scalable/") + file + QStringLiteral(".svg");
    // mkpath also succeeds for a folder that exists, so a second run overwrites. The first failure
    // ends the run with 1, and files already written stay.
    if (!QDir().mkpath(QFileInfo(scalable).path()) || !WriteText(scalable, Svg())) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", scalable.toLocal8Bit().constData());
      return 1;
    }
    for (int size : kSizes) {
      // One arg fills both places: 48 gives "48x48/".
      const QString png = root + QStringLiteral("%1x%1/").arg(size) + file + QStringLiteral(".png");
      if (!QDir().mkpath(QFileInfo(png).path()) || !Png(size).save(png, "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", png.toLocal8Bit().constData());
        return 1;
      }
    }
  }
  return 0;
}
