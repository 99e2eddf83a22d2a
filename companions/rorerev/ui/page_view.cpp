/*
 * Draws one page of a book scaled to fit the widget. SetPage only notes the number and asks for a
 * repaint; paintEvent then takes the dot centres in millimetres and stamps a cached dot image at
 * each. The book is held by reference and must outlive the view.
 */
#include "companions/rorerev/ui/page_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "companions/rorerev/core/page_geometry.h"
#include "companions/rorerev/ui/page_accessible.h"

namespace rorerev {

PageView::PageView(const BrailleBook& book, QWidget* parent) : QWidget(parent), book_(book) {
  setMinimumSize(320, 360);
  setFocusPolicy(Qt::StrongFocus);
  // Before the name is set: setting it makes Qt create the interface.
  PageAccessible::Install();
  setAccessibleName(QString::fromUtf8("点字ページ"));
}

// Returns a reference, so the empty answer is a static that outlives the call.
const std::vector<std::string>& PageView::Lines() const {
  static const std::vector<std::string> kNone;
  return page_ >= 1 && page_ <= book_.pages.size() ? book_.pages[page_ - 1].lines : kNone;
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
  // The smaller ratio lets the whole sheet fit: 424 by 600 pixels for 212 by 240 mm gives 2, with
  // 60 pixels spare above and below.
  const double scale = std::min(width() / paper.width_mm, height() / paper.height_mm);
  painter.translate((width() - paper.width_mm * scale) / 2,
                    (height() - paper.height_mm * scale) / 2);
  painter.setPen(QColor(0xC8, 0xC4, 0xB8));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(0, 0, paper.width_mm * scale, paper.height_mm * scale));
  if (page_ < 1 || page_ > book_.pages.size()) return;
  const double radius = std::max(0.75 * scale, 1.0);
  const QPixmap& image = DotImage(radius);
  // Half the image in logical pixels, since drawPixmap places the corner and the dots are given by
  // centre.
  const double offset = image.width() / (2.0 * image.devicePixelRatio());
  // A page holds thousands of dots: one drawn circle copied is far quicker
  // than as many circles drawn.
  for (const Dot& dot : DotsOfPage(book_.pages[page_ - 1])) {
    painter.drawPixmap(QPointF(dot.x_mm * scale - offset, dot.y_mm * scale - offset), image);
  }
}

const QPixmap& PageView::DotImage(double radius) {
  const qreal ratio = devicePixelRatioF();
  // A changed size or a move to a screen of another pixel ratio needs a new image.
  if (dot_radius_ == radius && dot_.devicePixelRatio() == ratio) return dot_;
  // In device pixels: radius 1.5 at ratio 2 gives 6 + 2 = 8, a pixel of room on each side for the
  // smoothed edge.
  const int size = static_cast<int>(std::ceil(2 * radius * ratio)) + 2;
  dot_ = QPixmap(size, size);
  dot_.fill(Qt::transparent);
  QPainter painter(&dot_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(size / 2.0, size / 2.0), radius * ratio, radius * ratio);
  painter.end();
  // Set after painting; earlier, the painter would scale the already multiplied radius again.
  dot_.setDevicePixelRatio(ratio);
  dot_radius_ = radius;
  return dot_;
}

}  // namespace rorerev
