// The editor window's client area: a custom-painted widget that keeps the
// window's pixels in an image, so that the screen behaviour can draw at the
// moment something changes (a typed cell, a scrolled row) and the widget
// only shows what changed. It is the Qt ScreenSurface of EditorScreen.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/screen/screen_surface.h"
#include "rovo/ui/editor/display_list_painter.h"

namespace rovo::ui {

class ScreenWidget : public QWidget, public screen::ScreenSurface {
 public:
  ScreenWidget(DisplayListPainter& painter, QWidget* parent = nullptr);

  void SetScreen(screen::EditorScreen* screen) { screen_ = screen; }
  screen::EditorScreen* screen() const { return screen_; }
  // What the widget shows (the caret excluded).
  const QImage& image() const { return image_; }
  // Lays out and draws as a paint would, without showing the window (tests,
  // benchmarks); returns the image.
  const QImage& RenderNow();
  // The next paint is a paint message of the screen: the whole screen, or
  // the row a one-row scroll uncovered.
  void RepaintAll();

  // Outward requests: title, scroll range, thumb and the wheel.
  std::function<void(const std::string&)> on_title;
  std::function<void(int)> on_scroll_range;
  std::function<void(int)> on_scroll_position;
  std::function<void(int lines)> on_wheel;
  // After a paint message drew the whole screen.
  std::function<void()> on_full_paint;

  // ScreenSurface
  void Draw(const screen::DisplayList& list) override;
  void ScrollPixels(int top, int bottom, int dy) override;
  void SetCaret(std::optional<screen::PixelRect> box) override;
  void SetTitle(const std::string& title) override;
  void SetScrollRange(int maximum) override;
  void SetScrollPosition(int position) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void EnsureImage();
  void BlinkCaret();
  // A screen reader is told of a change once the drawing that made it ends.
  void NoteAccessibleChange();

  DisplayListPainter& painter_;
  screen::EditorScreen* screen_ = nullptr;
  QImage image_;
  bool needs_paint_ = true;
  bool painting_ = false;
  std::optional<screen::PixelRect> caret_;
  bool caret_on_ = false;
  QTimer blink_;
  int wheel_remainder_ = 0;
  QTimer accessible_change_;
  screen::AccessibleView announced_;
};

}  // namespace rovo::ui
