#include "rovo/ui/dialogs/page_jump_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rovo::ui {

unsigned ParsePageNumber(const QString& text) {
  bool ok = false;
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || !trimmed.at(0).isDigit()) return 0;
  unsigned value = trimmed.toUInt(&ok, 10);
  return ok ? value : 0;
}

JumpDialog::JumpDialog(QWidget* parent) : QDialog(parent), field_(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("指定頁へ移動"));
  field_->setObjectName(QStringLiteral("1219"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("頁番号"), field_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

unsigned JumpDialog::Page() const {
  return ParsePageNumber(field_->text());
}

unsigned AskJumpPage(QWidget* parent) {
  JumpDialog dialog(parent);
  return dialog.exec() == QDialog::Accepted ? dialog.Page() : 0;
}

}  // namespace rovo::ui
