// Drives the modal dialog from inside its own event loop: a script runs once
// the dialog is up and ends it with a button, like a user would.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

namespace pindor::testing {

// ShowPindor with the script run on the shown dialog.
int ShowWith(const std::function<void(QDialog&)>& script);

// Runs the action on the next modal window named `name` once it is up.
void OnModal(const QString& name, std::function<void(QDialog&)> action);

// The next message box gets `button`; its text is stored in *text.
void AnswerNextMessage(QString* text, QMessageBox::StandardButton button,
                       std::function<void()> then = {});

template <class T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no child ") + name);
  return *child;
}

void Click(QDialog& dialog, const char* button);
void TypeFileName(QDialog& dialog, const QString& text);
QString FileNameField(QDialog& dialog);
QStringList ListedNames(QDialog& dialog);

}  // namespace pindor::testing
