#include "companions/rorerev/ui/page_view.h"

#include <QPainter>

#include <algorithm>

#include "companions/rorerev/core/page_geometry.h"

namespace rorerev {

PageView::PageView(const BrailleBook& book, QWidget* parent) : QWidget(parent), book_(book) {
  setMinimumSize(320, 360);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QString::fromUtf8("点字ページ"));
}

void PageView::SetPage(size_t page) {
  page_ = page;
  setAccessibleDescription(QString::fromUtf8("%1 ページ").arg(page));
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xF4, 0xF1, 0xE8));  // paper
  const PaperSize paper = PaperFor(book_);
  const double scale = std::min(width() / paper.width_mm, height() / paper.height_mm);
  painter.translate((width() - paper.width_mm * scale) / 2,
                    (height() - paper.height_mm * scale) / 2);
  painter.setPen(QColor(0xC8, 0xC4, 0xB8));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(0, 0, paper.width_mm * scale, paper.height_mm * scale));
  if (page_ < 1 || page_ > book_.pages.size()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double radius = std::max(0.75 * scale, 1.0);
  for (const Dot& dot : DotsOfPage(book_.pages[page_ - 1])) {
    painter.drawEllipse(QPointF(dot.x_mm * scale, dot.y_mm * scale), radius, radius);
  }
}

}  // namespace rorerev
