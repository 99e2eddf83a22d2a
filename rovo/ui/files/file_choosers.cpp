/*
 * Answers the file commands' questions for a path, either through the free functions of
 * select_files.h or through a QFileDialog made for the one call, with nullopt for no choice.
 */
#include "rovo/ui/files/file_choosers.h"

#include <QFileDialog>

#include "rovo/ui/files/select_files.h"

namespace rovo::ui {
namespace {

// Names on this system tell letter case apart; both spellings are books.
const QString kVkaFilter = QStringLiteral("VEKA ﾌｧｲﾙ(*.VKA *.vka)");

// Shared by the open and save dialogs; the caller sets the mode first, and an accepted dialog
// without a file counts as cancelled.
std::optional<std::string> Run(QFileDialog& dialog) {
  dialog.setNameFilter(kVkaFilter);
  // A name typed without a suffix gets this one: book becomes book.VKA.
  dialog.setDefaultSuffix(QStringLiteral("VKA"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

bool QtFileChooser::SelectFiles(int mode, const std::string& initial_path) {
  return ui::SelectFiles(mode, initial_path, options_);
}

std::vector<std::string> QtFileChooser::SelectedFiles() {
  // The ui:: is needed: the bare name would find this member and call itself without end.
  return ui::SelectedFiles();
}

std::optional<std::string> QtFileChooser::StandardOpen() {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

std::optional<std::string> QtFileChooser::StandardSave(const std::string& initial_path) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  if (!initial_path.empty()) dialog.selectFile(QString::fromStdString(initial_path));
  return Run(dialog);
}

}  // namespace rovo::ui
