// The painted list of a short-text window as a screen reader reads it: the
// rows on screen are list items, the selected one selected and focused, so
// that a reader reads the row the arrow keys reach.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace rovo {
class ShortTextView;
}

namespace rovo::ui {

class ShortTextListAccessible : public QAccessibleWidget {
 public:
  ShortTextListAccessible(QWidget* list, ShortTextView& view);
  ~ShortTextListAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

  // After a move or an edit: the selected row is announced when the list has
  // the keyboard.
  static void Announce(QWidget* list, ShortTextView& view);

 private:
  ShortTextView& view_;
  mutable std::vector<QAccessible::Id> rows_;  // the row interfaces made so far
};

}  // namespace rovo::ui
