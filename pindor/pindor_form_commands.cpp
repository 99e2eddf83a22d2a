// The top band's file commands and the font menu.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "pindor/folder_create_dialog.h"
#include "pindor/pindor_form.h"

namespace pindor {

// Each Retry opens a fresh name dialog; cancelling it or choosing Abort ends the loop with nothing
// created.
void TPindorForm::CreateFolder() {
  QString current = QString::fromStdString(current_folder_);
  for (;;) {
    TFolderCreateDialog dialog(current, this);
    dialog.setFont(font());
    if (dialog.exec() != QDialog::Accepted) return;
    QString name = dialog.Name();
    // Avoids a double slash at the root: "/" and "a" give "/a", while "/tmp" and "a" give
    // "/tmp/a".
    QString path = current.endsWith('/') ? current + name : current + '/' + name;
    if (!name.isEmpty() && QFileInfo(path).isDir()) {
      QMessageBox box(QMessageBox::Warning, windowTitle(),
                      path + "\n" + QString::fromUtf8("同じ名前のフォルダは作成できません"),
                      QMessageBox::Abort | QMessageBox::Retry, this);
      if (box.exec() == QMessageBox::Retry) continue;
      return;
    }
    // Any other failure goes unreported; the list simply shows no new folder.
    QDir(current).mkdir(name);
    RefreshList();
    return;
  }
}

// Folders count as well as files here, unlike in ApplySelectionRule. A single entry is named in
// the question, several are given as a number.
void TPindorForm::MoveToTrash() {
  std::vector<std::string> entries = SelectedEntries(false);
  if (entries.empty()) return;
  QString question =
      entries.size() == 1
          ? QString::fromStdString(entries.front()) +
                QString::fromUtf8("\nをゴミ箱へ移動しますか？")
          : QString::fromUtf8("%1 個の項目をゴミ箱へ移動しますか？").arg(entries.size());
  QMessageBox box(QMessageBox::Question, windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() == QMessageBox::Yes) {
    for (const std::string& entry : entries) {
      QFile::moveToTrash(QString::fromStdString(entry));
    }
  }
  // The field could still name an entry that is gone, and DecideOk would accept it because it does
  // not look at the disk.
  file_name_edit_->clear();
  RefreshList();
}

void TPindorForm::ChooseFont() {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, font(), this, QString::fromUtf8("フォントの設定"));
  // Setting the dialog's own font is what lets GetFontRecord report the choice later.
  if (ok) setFont(chosen);
}

}  // namespace pindor
