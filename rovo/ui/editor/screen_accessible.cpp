/*
 * Answers Qt's accessibility queries about a ScreenWidget from the AccessibleView of its
 * EditorScreen, fetched anew for each query, so no text or caret is cached here. Changes travel
 * the other way: Announce compares a view held by the widget with the current one and sends Qt an
 * event for each difference. Install has to run before Qt can find this interface for a widget.
 */
#include "rovo/ui/editor/screen_accessible.h"

#include <QAccessible>

#include "rovo/ui/editor/screen_widget.h"

namespace rovo::ui {
namespace {

QString ToQString(const std::u16string& s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Qt also offers objects of other classes here; null tells it to look elsewhere for their
// interface.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<ScreenWidget*>(object)) return new ScreenAccessible(widget);
  return nullptr;
}

}  // namespace

ScreenAccessible::ScreenAccessible(ScreenWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText) {}

void ScreenAccessible::Install() {
  // The static initialiser runs once, so the factory is registered a single time although each
  // ScreenWidget constructor calls this.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

ScreenWidget* ScreenAccessible::screen_widget() const {
  return static_cast<ScreenWidget*>(widget());
}

// Before SetScreen the view is a default-constructed one, so an early query is still answered.
screen::AccessibleView ScreenAccessible::View() const {
  screen::EditorScreen* s = screen_widget()->screen();
  return s ? s->Accessible() : screen::AccessibleView{};
}

void ScreenAccessible::Announce(ScreenWidget* widget, screen::AccessibleView& last) {
  if (!widget->screen()) return;
  screen::AccessibleView now = widget->screen()->Accessible();
  const screen::AccessibleChanges changed = screen::CompareViews(last, now);
  if (changed.line) {
    // The whole line counts as replaced from offset 0: typing C after "AB" reports old "AB" and
    // new "ABC", not an insertion at 2. It goes out before the caret event, whose offset refers to
    // the new text.
    QAccessibleTextUpdateEvent event(widget, 0, ToQString(last.line), ToQString(now.line));
    QAccessible::updateAccessibility(&event);
  }
  if (changed.caret) {
    QAccessibleTextCursorEvent event(widget, now.caret);
    QAccessible::updateAccessibility(&event);
  }
  if (changed.name) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (changed.description) {
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  // Kept until the end because the line event above still reads the old text from it.
  last = std::move(now);
}

void* ScreenAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The text interface is a second base class with its own address, so the cast must come before
  // the pointer turns into void*.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ScreenAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = true;
  s.focusable = true;
  s.selectableText = true;
  return s;
}

QString ScreenAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return ToQString(View().name);
    case QAccessible::Description:
      return ToQString(View().description);
    case QAccessible::Value:
      return ToQString(View().line);
    default:
      return QAccessibleWidget::text(t);
  }
}

void ScreenAccessible::selection(int, int* start, int* end) const {
  *start = 0;
  *end = 0;
}

int ScreenAccessible::cursorPosition() const {
  return View().caret;
}

void ScreenAccessible::setCursorPosition(int position) {
  // A negative position is dropped, as the cast to unsigned would make it a huge column.
  if (screen::EditorScreen* s = screen_widget()->screen(); s && position >= 0)
    s->RouteCaret(static_cast<unsigned>(position));
}

QString ScreenAccessible::text(int start, int end) const {
  const QString line = ToQString(View().line);
  // The end is settled first because it is the upper bound for the start. With "ABCD", (2, -1)
  // gives "CD", and (6, 3) gives an empty string.
  if (end < 0 || end > line.size()) end = static_cast<int>(line.size());
  start = std::clamp(start, 0, end);
  return line.mid(start, end - start);
}

int ScreenAccessible::characterCount() const {
  return static_cast<int>(View().line.size());
}

QRect ScreenAccessible::characterRect(int offset) const {
  // Only the caret cell's place is known here (the braille display may be
  // mirrored); that is the one a reader follows.
  screen::EditorScreen* s = screen_widget()->screen();
  if (!s || offset != View().caret || !s->caret_box()) return {};
  const screen::PixelRect& box = *s->caret_box();
  // The caret box is in widget coordinates, while accessibility clients expect global ones.
  return QRect(widget()->mapToGlobal(QPoint(box.x, box.y)), QSize(box.width, box.height));
}

int ScreenAccessible::offsetAtPoint(const QPoint&) const {
  return -1;
}

QString ScreenAccessible::attributes(int offset, int* start, int* end) const {
  // One run without attributes: the whole line.
  *start = 0;
  *end = std::max(characterCount(), offset);
  return {};
}

}  // namespace rovo::ui
