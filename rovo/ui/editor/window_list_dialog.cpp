/*
 * Lets the user pick one window from a list and say what to do with it. The buttons and the double
 * click lead to Choose, which stores the row and the action and ends the dialog; the caller reads
 * both after exec().
 */
#include "rovo/ui/editor/window_list_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace rovo::ui {

WindowListDialog::WindowListDialog(const std::vector<std::string>& lines, int selected,
                                   QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("ウインドウ一覧"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("1393"));
  list_->setAccessibleName(QStringLiteral("ウインドウ一覧"));
  for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
  // An index outside the list, such as -1, selects no row here.
  if (selected >= 0 && selected < list_->count()) list_->setCurrentRow(selected);
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 40);
  layout->addWidget(list_);

  auto* buttons = new QDialogButtonBox(this);
  open_ = buttons->addButton(QStringLiteral("ウィンドウを開く"), QDialogButtonBox::AcceptRole);
  open_->setObjectName(QStringLiteral("1395"));
  close_ = buttons->addButton(QStringLiteral("ウインドウを閉じる"), QDialogButtonBox::ActionRole);
  close_->setObjectName(QStringLiteral("1394"));
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  open_->setDefault(true);

  // The button box's accepted signal is left unconnected, so the open button cannot end the dialog
  // without passing through Choose.
  connect(open_, &QPushButton::clicked, this, [this] { Choose(Choice::kOpen); });
  connect(close_, &QPushButton::clicked, this, [this] { Choose(Choice::kClose); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(Choice::kOpen); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  list_->setFocus();
}

void WindowListDialog::Choose(Choice choice) {
  const QList<QListWidgetItem*> picked = list_->selectedItems();
  // With no row selected the dialog stays open and the stored result is unchanged.
  if (picked.isEmpty()) return;
  chosen_ = list_->row(picked.front());
  choice_ = choice;
  accept();
}

}  // namespace rovo::ui
