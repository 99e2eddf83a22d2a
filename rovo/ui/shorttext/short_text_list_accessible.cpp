/*
 * Presents a list that is painted, and so has no child widgets, to screen readers as a list with
 * one item per visible row. Items stand for screen rows, not entries: each works out its entry
 * from the view's scroll position when asked, so scrolling changes what a row says without
 * replacing it. The list makes row objects on demand and keeps their ids until it is destroyed.
 */
#include "rovo/ui/shorttext/short_text_list_accessible.h"

#include <QWidget>

#include "rovo/core/shorttext/short_text_view.h"

namespace rovo::ui {
namespace {

// One row on screen, read by its key and kana.
class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(QWidget* list, ShortTextView& view, int row)
      : list_(list), view_(view), row_(row) {}

  bool isValid() const override { return list_ != nullptr; }
  // Rows have no QObject behind them, so the list reaches them by registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(list_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    // A row made while the window was taller may now lie below the visible ones; it then reads as
    // empty.
    if (t != QAccessible::Name || row_ >= view_.visible_rows()) return {};
    // With top entry 10, row 2 speaks entry 12.
    return QString::fromStdU16String(
        view_.SpokenEntry(static_cast<size_t>(view_.top_entry() + row_)));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // At least one row, to keep the division from failing. A 400-pixel list with 20 rows gives 20
    // pixels each, so row 2 starts at 40.
    const int rows = std::max(1, view_.visible_rows());
    const int height = list_->height() / rows;
    return QRect(list_->mapToGlobal(QPoint(0, row_ * height)), QSize(list_->width(), height));
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    const bool current = row_ == view_.selected_row();
    s.selected = current;
    s.focused = current && list_->hasFocus();
    return s;
  }

 private:
  QWidget* list_;
  ShortTextView& view_;
  int row_;
};

}  // namespace

ShortTextListAccessible::ShortTextListAccessible(QWidget* list, ShortTextView& view)
    : QAccessibleWidget(list, QAccessible::List), view_(view) {}

ShortTextListAccessible::~ShortTextListAccessible() {
  for (QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
}

int ShortTextListAccessible::childCount() const {
  return view_.visible_rows();
}

// Fills rows_ in order up to index, so that position i holds row i: asking for row 3 first makes
// rows 0 to 3.
QAccessibleInterface* ShortTextListAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  while (static_cast<int>(rows_.size()) <= index) {
    auto* row = new RowAccessible(widget(), view_, static_cast<int>(rows_.size()));
    rows_.push_back(QAccessible::registerAccessibleInterface(row));
  }
  return QAccessible::accessibleInterface(rows_[static_cast<size_t>(index)]);
}

int ShortTextListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (QAccessible::accessibleInterface(rows_[i]) == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* ShortTextListAccessible::focusChild() const {
  return widget()->hasFocus() ? child(view_.selected_row()) : nullptr;
}

// The name change follows the focus because scrolling can leave the selection on the same row
// object with another entry.
void ShortTextListAccessible::Announce(QWidget* list, ShortTextView& view) {
  if (!list->hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent focus(list, QAccessible::Focus);
  focus.setChild(view.selected_row());
  QAccessible::updateAccessibility(&focus);
  QAccessibleEvent name(list, QAccessible::NameChanged);
  name.setChild(view.selected_row());
  QAccessible::updateAccessibility(&name);
}

}  // namespace rovo::ui
