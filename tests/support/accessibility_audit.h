// What a screen reader meets in a window: every control the keyboard
// reaches has a role and a name (a field its label's, through the label's
// buddy or a name of its own, never its current value), and a dialog has a
// default button; the keyboard's way through it follows the reading order
// (tab_order_audit.h). Faults come back as readable lines.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include "tests/support/tab_order_audit.h"

#include <string>
#include <vector>

namespace rovo::testing {

inline bool IsField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

inline std::string Describe(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

inline std::vector<std::string> AccessibilityFaults(QWidget* root) {
  std::vector<std::string> faults;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!IsKeyboardControl(w, root)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || iface->role() == QAccessible::NoRole || iface->role() == QAccessible::Client) {
      faults.push_back(Describe(w) + " has no role");
      continue;
    }
    // Qt names a field by its label's text (the label's buddy) or a name of
    // its own; a combo box without either is named by its current value.
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (name.isEmpty()) {
      faults.push_back(Describe(w) + " has no name");
    } else if (IsField(w) && w->accessibleName().isEmpty() &&
               name == iface->text(QAccessible::Value).trimmed()) {
      faults.push_back(Describe(w) + " is named only by its value " + name.toStdString());
    }
  }
  if (auto* dialog = qobject_cast<QDialog*>(root)) {
    bool has_default = false;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
      has_default = has_default || (b->isDefault() && b->isVisibleTo(root));
    if (!has_default) faults.push_back("no default button");
  }
  for (std::string& fault : TabOrderFaults(root)) faults.push_back(std::move(fault));
  return faults;
}

// The faults one a line, for a test's message; empty when there are none.
inline std::string AccessibilityFaultText(QWidget* root) {
  std::string text;
  for (const std::string& f : AccessibilityFaults(root)) text += "\n  " + f;
  return text;
}

// The text of the dialog's default button, empty when it has none.
inline QString DefaultButtonText(QWidget* root) {
  for (const QPushButton* b : root->findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisibleTo(root)) return b->text();
  return {};
}

}  // namespace rovo::testing
