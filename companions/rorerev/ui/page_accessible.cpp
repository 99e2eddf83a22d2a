/*
 * Presents the shown page to assistive tools as read-only text. Qt asks the factory for an
 * interface, and the text queries then build their answer from the view's current lines, so
 * nothing needs refreshing when the page turns.
 */
#include "companions/rorerev/ui/page_accessible.h"

#include <algorithm>

#include "companions/rorerev/ui/page_view.h"
#include "rovo/core/screen/accessible_text.h"

namespace rorerev {
namespace {

// Null for other objects leaves them to Qt's other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<PageView*>(object)) return new PageAccessible(view);
  return nullptr;
}

}  // namespace

PageAccessible::PageAccessible(PageView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

void PageAccessible::Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The text interface is the second base, so the cast must come before the conversion to void*,
  // or the pointer would miss its part of the object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PageAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  return s;
}

QString PageAccessible::PageText() const {
  const auto* view = static_cast<const PageView*>(widget());
  std::u16string text;
  for (const std::string& line : view->Lines()) {
    if (!text.empty()) text += u'\n';
    text += rovo::screen::BraillePatterns(line);
  }
  return QString::fromStdU16String(text);
}

QString PageAccessible::text(int start, int end) const {
  const QString page = PageText();
  // The end is settled first since it bounds the start: with five characters, (3, -1) gives the
  // last two.
  if (end < 0 || end > page.size()) end = static_cast<int>(page.size());
  start = std::clamp(start, 0, end);
  return page.mid(start, end - start);
}

QString PageAccessible::attributes(int offset, int* start, int* end) const {
  *start = 0;
  *end = std::max(characterCount(), offset);
  return {};
}

}  // namespace rorerev
