/*
 * Runs test scripts against the modal dialog from inside its event loop. ShowWith queues its
 * script before ShowPindor blocks, while OnModal polls for a nested window and AnswerNextMessage
 * uses it to press a button. A script must arm OnModal before the click that opens a nested modal
 * window, because that click does not return until the window closes.
 */
#include "dialog_driver.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

#include "pindor.h"

namespace pindor::testing {

int ShowWith(const std::function<void(QDialog&)>& script) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    ran = true;
    // Exceptions must not pass through Qt's event loop, so a missing child becomes a test failure
    // here.
    try {
      script(*dialog);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    if (dialog->isVisible()) dialog->reject();  // never leave a test hanging
  });
  int result = ShowPindor();
  if (!ran) throw std::runtime_error("the dialog never showed");
  return result;
}

void OnModal(const QString& name, std::function<void(QDialog&)> action) {
  auto* timer = new QTimer;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Captures by value, since OnModal has returned by the time the timer fires.
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    bool found = dialog && dialog->isVisible() &&
                 (name.isEmpty() ? qobject_cast<QMessageBox*>(dialog) != nullptr
                                 : dialog->objectName() == name);
    // After five seconds the polling stops without running the action.
    if (!found && std::chrono::steady_clock::now() < deadline) return;
    // Stopped before the action, which may start another event loop where the timer would fire
    // again.
    timer->stop();
    timer->deleteLater();
    if (found) action(*dialog);
  });
  timer->start(5);
}

void AnswerNextMessage(QString* text, QMessageBox::StandardButton button,
                       std::function<void()> then) {
  OnModal("", [=](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    if (text) *text = box.text();
    // Runs while the box is still open, before the button closes it.
    if (then) then();
    box.button(button)->click();
  });
}

void Click(QDialog& dialog, const char* button) {
  Child<QAbstractButton>(dialog, button).click();
}

void TypeFileName(QDialog& dialog, const QString& text) {
  auto& field = Child<QLineEdit>(dialog, "fileNameEdit");
  // With the old text selected, insert replaces it.
  field.selectAll();
  field.insert(text);  // as typed: the dialog hears textEdited
}

QString FileNameField(QDialog& dialog) {
  return Child<QLineEdit>(dialog, "fileNameEdit").text();
}

QStringList ListedNames(QDialog& dialog) {
  QAbstractItemModel* model = Child<QTreeView>(dialog, "fileDetails").model();
  QStringList names;
  for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
  return names;
}

}  // namespace pindor::testing
