// The page view for screen readers and braille displays: a read-only text of
// the page's lines, each cell as its Unicode braille pattern, so that a
// braille display shows the page about to be embossed.
#pragma once

#include <QAccessibleWidget>

namespace rorerev {

class PageView;

class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PageAccessible(PageView* view);
  // Lets Qt find this interface for every PageView; once per process.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
  QString text(int start, int end) const override;
  int characterCount() const override { return static_cast<int>(PageText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 private:
  QString PageText() const;
};

}  // namespace rorerev
