/*
 * Draws a range of braille pages into a PDF, one sheet for each page, by scaling the dot positions
 * from millimetres to device units. The page loop reports its progress and can be stopped there.
 * Writer and painter live in an inner block, so both are finished with the file before it is
 * committed.
 */
#include "companions/rorerev/ui/pdf_output.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "companions/rorerev/core/page_geometry.h"

namespace rorerev {

bool WritePdf(const BrailleBook& book, PageRange range, double dot_diameter_mm,
              const std::string& path, std::string& reason,
              const std::function<bool(size_t, size_t)>& progress) {
  range = ClampRange(book, range);
  // A new file of an unguessable name, put in place only when complete: a
  // failed or cancelled run leaves any old PDF whole and nothing half-written.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    reason = "PDF ファイルを作れません: " + path;
    return false;
  }
  {
    QPdfWriter writer(&file);
    const PaperSize paper = PaperFor(book);
    writer.setPageSize(QPageSize(QSizeF(paper.width_mm, paper.height_mm), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(QString::fromUtf8("点字"));
    QPainter painter;
    if (!painter.begin(&writer)) {
      reason = "PDF ファイルを作れません: " + path;
      return false;
    }
    // At 600 units to the inch this is about 23.6 units per mm, so a 1.5 mm dot gets a radius of
    // about 17.7. With zero margins, positions count from the paper's edge.
    const double dots_per_mm = writer.resolution() / 25.4;
    const double radius = dot_diameter_mm / 2 * dots_per_mm;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both ends are included: pages 3 to 5 make a total of 3.
    const size_t total = range.to - range.from + 1;
    for (size_t p = range.from; p <= range.to; ++p) {
      if (p > range.from) writer.newPage();
      for (const Dot& dot : DotsOfPage(book.pages[p - 1])) {
        painter.drawEllipse(QPointF(dot.x_mm * dots_per_mm, dot.y_mm * dots_per_mm), radius,
                            radius);
      }
      if (progress && !progress(p - range.from + 1, total)) {
        painter.end();
        file.cancelWriting();
        reason = "中止しました";
        return false;
      }
    }
    painter.end();
  }
  if (!file.commit()) {
    reason = "PDF ファイルを書けません: " + path;
    return false;
  }
  return true;
}

}  // namespace rorerev
