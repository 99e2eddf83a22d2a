// The client area for screen readers and braille displays through Qt's
// AT-SPI bridge: an editable text whose text is the caret line, with the
// caret offset, the info band as its name and the status as its
// description. What it reads is EditorScreen::Accessible(); this only
// carries it over and sends the events when it changed.
#pragma once

#include <QAccessibleWidget>

#include "rovo/core/screen/accessible_text.h"

namespace rovo::ui {

class ScreenWidget;

class ScreenAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ScreenAccessible(ScreenWidget* widget);

  // Lets Qt find this interface for every ScreenWidget; once per process.
  static void Install();
  // Sends the events for what changed since `last` and keeps the new view.
  static void Announce(ScreenWidget* widget, screen::AccessibleView& last);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::EditableText; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;

  // QAccessibleTextInterface: one line, no selection.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 private:
  ScreenWidget* screen_widget() const;
  screen::AccessibleView View() const;
};

}  // namespace rovo::ui
