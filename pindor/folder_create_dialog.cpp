/*
 * Builds a small modal-style form by hand: a prompt, the current folder, a name field and two
 * buttons. The caller runs it and, once it is accepted, reads the name back; no folder is created
 * here.
 */
#include "pindor/folder_create_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pindor {

TFolderCreateDialog::TFolderCreateDialog(const QString& current_folder, QWidget* owner)
    : QDialog(owner) {
  setObjectName("folderCreateDialog");
  setWindowTitle(QString::fromUtf8("フォルダの作成"));
  auto* layout = new QVBoxLayout(this);
  auto* prompt =
      new QLabel(QString::fromUtf8("新しく作成するフォルダの名前を入力してください。"), this);
  auto* place = new QLabel(QString::fromUtf8("現在のフォルダ：") + current_folder, this);
  place->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  name_edit_ = new QLineEdit(this);
  name_edit_->setObjectName("folderNameEdit");
  name_edit_->setAccessibleName(prompt->text());
  // Ties the prompt to the field for assistive tools, alongside the accessible name.
  prompt->setBuddy(name_edit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(prompt);
  layout->addWidget(place);
  layout->addWidget(name_edit_);
  layout->addWidget(buttons);
  name_edit_->setFocus();
  if (owner) {
    // The size must be settled first, because the centring below subtracts half of it.
    adjustSize();
    move(owner->geometry().center() - rect().center());
  }
}

// The text as typed, untrimmed and possibly empty, so the caller has to decide whether it will do.
QString TFolderCreateDialog::Name() const {
  return name_edit_->text();
}

}  // namespace pindor
