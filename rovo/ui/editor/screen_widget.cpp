/*
 * Keeps the editor screen in an off-screen image and copies the changed areas to the window.
 * Draw() and ScrollPixels() alter image_ and schedule updates; paintEvent() first has RenderNow()
 * repaint a stale image, then copies from it. needs_paint_ marks the image as stale, and painting_
 * holds back updates while the screen is painting. The caret is never part of the image but is
 * inverted over it in the window. Mouse and focus events go to screen_, wheel steps to a callback.
 */
#include "rovo/ui/editor/screen_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstring>

#include "rovo/ui/editor/screen_accessible.h"

namespace rovo::ui {

ScreenWidget::ScreenWidget(DisplayListPainter& painter, QWidget* parent)
    : QWidget(parent), painter_(painter) {
  // Qt then does not clear the background before a paint, so paintEvent() has to cover the whole
  // region itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(4 * painter.measures().w, 6 * painter.measures().h);
  // The flash time is a full on and off cycle, so each phase gets half: 1000 gives 500 ms. A time
  // of zero or less ends at 530 ms.
  const int interval =
      QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 0;
  blink_.setInterval(interval > 0 ? interval : 530);
  QObject::connect(&blink_, &QTimer::timeout, this, [this] { BlinkCaret(); });
  ScreenAccessible::Install();
  // A single shot of 0 ms fires once control is back in the event loop, so many changes made in
  // one go lead to one Announce().
  accessible_change_.setSingleShot(true);
  accessible_change_.setInterval(0);
  QObject::connect(&accessible_change_, &QTimer::timeout, this,
                   [this] { ScreenAccessible::Announce(this, announced_); });
}

void ScreenWidget::NoteAccessibleChange() {
  // Qt passes events on only while a reader listens.
  if (QAccessible::isActive() && !accessible_change_.isActive()) accessible_change_.start();
}

// Does nothing while the size is unchanged or empty. The new image is in place and marked stale
// before Resize(), so anything the screen draws during that call lands in the new image.
void ScreenWidget::EnsureImage() {
  if (image_.size() == size() || width() <= 0 || height() <= 0) return;
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(Qt::black);
  needs_paint_ = true;
  // A maximise or minimise is no ordinary resize: the caret row stays.
  const bool ordinary = !(window()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
  if (screen_) screen_->Resize(width(), height(), ordinary);
}

// painting_ keeps Draw() from calling update() during the paint, which would schedule another one.
// Without a screen the image stays marked as stale.
const QImage& ScreenWidget::RenderNow() {
  EnsureImage();
  if (needs_paint_ && screen_) {
    painting_ = true;
    screen_->Paint();
    painting_ = false;
    needs_paint_ = false;
    if (on_full_paint) on_full_paint();
  }
  return image_;
}

void ScreenWidget::RepaintAll() {
  needs_paint_ = true;
  update();
}

void ScreenWidget::Draw(const screen::DisplayList& list) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  painter_.Paint(p, list);
  p.end();
  if (!painting_) update(painter_.Bounds(list));
  NoteAccessibleChange();
}

void ScreenWidget::ScrollPixels(int top, int bottom, int dy) {
  if (image_.isNull()) return;
  top = std::clamp(top, 0, image_.height());
  bottom = std::clamp(bottom, top, image_.height());
  const int rows = bottom - top - std::abs(dy);
  if (rows > 0) {
    const qsizetype line = image_.bytesPerLine();
    uchar* bits = image_.bits();
    if (dy < 0) {
      std::memmove(bits + top * line, bits + (top - dy) * line, rows * line);
    } else {
      std::memmove(bits + (top + dy) * line, bits + top * line, rows * line);
    }
  }
  if (!painting_) update(0, top, width(), bottom - top);
}

// The old box is updated before it is replaced, or its caret would stay on screen. The new caret
// starts visible, and restarting the timer gives it a full interval before the first blink.
void ScreenWidget::SetCaret(std::optional<screen::PixelRect> box) {
  auto area = [](const screen::PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); };
  if (caret_) update(area(*caret_));
  caret_ = box;
  caret_on_ = box.has_value();
  if (caret_) {
    update(area(*caret_));
    blink_.start();
  } else {
    blink_.stop();
  }
  NoteAccessibleChange();
}

void ScreenWidget::BlinkCaret() {
  if (!caret_) return;
  caret_on_ = !caret_on_;
  update(QRect(caret_->x, caret_->y, caret_->width, caret_->height));
}

void ScreenWidget::SetTitle(const std::string& title) {
  if (on_title) on_title(title);
  NoteAccessibleChange();
}

void ScreenWidget::SetScrollRange(int maximum) {
  if (on_scroll_range) on_scroll_range(maximum);
}

void ScreenWidget::SetScrollPosition(int position) {
  if (on_scroll_position) on_scroll_position(position);
}

void ScreenWidget::paintEvent(QPaintEvent* event) {
  // Read before RenderNow(), which clears the flag.
  const bool whole_screen = needs_paint_;
  RenderNow();
  // Pixels outside the region being painted reach the window with the next paint.
  if (whole_screen && event->rect() != rect()) update();
  QPainter p(this);
  // Each changed area on its own: a row and the info band are not the
  // whole window between them.
  for (const QRect& area : event->region()) p.drawImage(area, image_, area);
  if (caret_ && caret_on_) {
    // Difference with white inverts each colour channel: 0 becomes 255 and 255 becomes 0. The
    // caret thus shows on any background, and hiding it only takes copying the image again.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.fillRect(QRect(caret_->x, caret_->y, caret_->width, caret_->height), Qt::white);
  }
}

void ScreenWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureImage();
  update();
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && screen_) {
    screen_->Click(event->position().toPoint().x(), event->position().toPoint().y());
  }
}

void ScreenWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (screen_) screen_->FocusGained();
}

void ScreenWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (screen_) screen_->FocusLost();
}

void ScreenWidget::wheelEvent(QWheelEvent* event) {
  // Three lines per notch of 120, as desktops usually scroll.
  wheel_remainder_ += event->angleDelta().y();
  // Small deltas add up across events: three of 50 give no notch, no notch, then one, with 30 left
  // over. Division truncates towards zero and the remainder keeps its sign, so both directions
  // behave alike. A positive delta gives a negative line count.
  const int notches = wheel_remainder_ / 120;
  wheel_remainder_ %= 120;
  if (notches != 0 && on_wheel) on_wheel(-3 * notches);
  event->accept();
}

}  // namespace rovo::ui
