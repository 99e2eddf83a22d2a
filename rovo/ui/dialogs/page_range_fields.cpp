#include "rovo/ui/dialogs/page_range_fields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace rovo::ui {

PageRangeFields::PageRangeFields(QWidget* parent, size_t from, size_t to, bool all,
                                 const QString& from_name, const QString& to_name)
    : all_(new QCheckBox(QStringLiteral("全部"), parent)),
      from_(new QLineEdit(QString::number(from), parent)),
      to_(new QLineEdit(QString::number(to), parent)),
      from_label_(new QLabel(QStringLiteral("から"), parent)),
      to_label_(new QLabel(QStringLiteral("ページ"), parent)) {
  all_->setObjectName(QStringLiteral("1262"));
  from_->setObjectName(QStringLiteral("1263"));
  to_->setObjectName(QStringLiteral("1264"));
  from_label_->setObjectName(QStringLiteral("1272"));
  to_label_->setObjectName(QStringLiteral("1273"));
  // The labels stand after the fields, so no buddy reads well.
  from_->setAccessibleName(from_name);
  to_->setAccessibleName(to_name);
  all_->setChecked(all);
  QObject::connect(all_, &QCheckBox::toggled, parent, [this] { FollowAllBox(); });
  FollowAllBox();
}

void PageRangeFields::AddTo(QGridLayout* grid, int row) {
  grid->addWidget(all_, row, 0, 1, 4);
  grid->addWidget(from_, row + 1, 0);
  grid->addWidget(from_label_, row + 1, 1);
  grid->addWidget(to_, row + 1, 2);
  grid->addWidget(to_label_, row + 1, 3);
}

void PageRangeFields::Fill(PageRangeEntry& entry) const {
  entry.all = all_->isChecked();
  entry.from_text = from_->text().toStdString();
  entry.to_text = to_->text().toStdString();
}

void PageRangeFields::FollowAllBox() {
  const bool typed = !all_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(from_), static_cast<QWidget*>(to_),
                     static_cast<QWidget*>(from_label_), static_cast<QWidget*>(to_label_)})
    w->setEnabled(typed);
}

}  // namespace rovo::ui
