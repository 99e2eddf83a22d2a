/*
 * Asks which pages to delete and returns the checked range with the state of the "全部" box. The
 * request supplies the starting values and the offered pages, and ticking the box disables the two
 * range fields. TryAccept leaves the judgement to AcceptPageRange and closes the dialog only once
 * a range comes back; AskPagesToDelete runs it modally and returns nothing on Cancel.
 */
#include "rovo/ui/dialogs/pagecutd.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "rovo/core/pages/page_range.h"
#include "rovo/ui/help_opener.h"

namespace rovo::ui {

PageDeleteDialog::PageDeleteDialog(const commands::PageDeleteRequest& request,
                                   MessageHost& messages, QWidget* parent)
    : QDialog(parent),
      request_(request),
      messages_(messages),
      all_(new QCheckBox(QStringLiteral("全部"), this)),
      from_(new QLineEdit(QString::number(request.from), this)),
      to_(new QLineEdit(QString::number(request.to), this)),
      from_label_(new QLabel(QStringLiteral("から"), this)),
      to_label_(new QLabel(QStringLiteral("ページ"), this)) {
  setWindowTitle(QStringLiteral("頁削除の設定"));
  all_->setObjectName(QStringLiteral("1262"));
  from_->setObjectName(QStringLiteral("1263"));
  to_->setObjectName(QStringLiteral("1264"));
  from_label_->setObjectName(QStringLiteral("1272"));
  to_label_->setObjectName(QStringLiteral("1273"));
  // The labels stand after the fields ("5 から 8 ページ"), so no buddy reads well.
  from_->setAccessibleName(QStringLiteral("削除する最初のページ"));
  to_->setAccessibleName(QStringLiteral("削除する最後のページ"));
  // No slot is connected yet, so this does not reach FollowAllBox; the call at the end of the
  // constructor does the first update.
  all_->setChecked(request.all);

  auto* grid = new QGridLayout(this);
  grid->addWidget(all_, 0, 0, 1, 4);
  grid->addWidget(from_, 1, 0);
  grid->addWidget(from_label_, 1, 1);
  grid->addWidget(to_, 1, 2);
  grid->addWidget(to_label_, 1, 3);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("1259"));
  grid->addWidget(buttons, 2, 0, 1, 4);
  // TryAccept stands between the OK button and accept(), so a refused entry can be corrected in
  // place.
  connect(buttons, &QDialogButtonBox::accepted, this, &PageDeleteDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (open_help) open_help("editmenu.html");
  });
  connect(all_, &QCheckBox::toggled, this, &PageDeleteDialog::FollowAllBox);
  FollowAllBox();
}

void PageDeleteDialog::FollowAllBox() {
  // Ticking the box greys out both fields and their labels but keeps their numbers, which are
  // there again when it is cleared.
  bool typed = !all_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(from_), static_cast<QWidget*>(to_),
                     static_cast<QWidget*>(from_label_), static_cast<QWidget*>(to_label_)})
    w->setEnabled(typed);
}

void PageDeleteDialog::TryAccept() {
  PageRangeEntry entry;
  entry.all = all_->isChecked();
  entry.from_text = from_->text().toStdString();
  entry.to_text = to_->text().toStdString();
  // A deletion has no insertion position, so the entry's other members keep their defaults.
  entry.offered_pages = request_.pages;
  std::optional<PageRange> range = AcceptPageRange(entry, messages_);
  if (!range) return;
  // Must be set before accept(), since the caller reads choice() as soon as exec() returns.
  choice_ = commands::PageDeleteChoice{*range, entry.all};
  accept();
}

std::optional<commands::PageDeleteChoice> AskPagesToDelete(
    const commands::PageDeleteRequest& request, MessageHost& messages, QWidget* parent) {
  PageDeleteDialog dialog(request, messages, parent);
  // Set before exec(); the help button does nothing while this member is empty.
  dialog.open_help = OpenHelpPage;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace rovo::ui
