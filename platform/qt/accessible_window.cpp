/*
 * Marks a window with a dynamic property and, on the first call, installs one factory that gives
 * marked top-level widgets the Window role.
 */
#include "platform/qt/accessible_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace platform {
namespace {

constexpr const char* kWindowRole = "rovoAccessibleWindow";

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Null leaves the object to Qt's other factories, so unmarked widgets keep their usual role.
  if (!widget || !widget->isWindow() || !widget->property(kWindowRole).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void ExposeAsWindow(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  (void)installed;
  window->setProperty(kWindowRole, true);
}

}  // namespace platform
