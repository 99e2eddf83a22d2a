/*
 * Sets text, description and name before sending the event, so a reader that asks back on hearing
 * it gets the new name.
 */
#include "platform/qt/readable_label.h"

#include <QAccessible>
#include <QLabel>

namespace platform {

void SetReadableText(QLabel* label, const QString& text, const QString& what) {
  label->setText(text);
  label->setAccessibleDescription(what);
  label->setAccessibleName(text.isEmpty() ? what : text);
  QAccessibleEvent changed(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace platform
