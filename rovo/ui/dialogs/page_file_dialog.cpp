#include "rovo/ui/dialogs/page_file_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rovo::ui {
namespace {

// A read-only name with its caption, both readable by a screen reader.
QLineEdit* NameField(QGridLayout* grid, int row, const char* id, const QString& caption,
                     const std::string& name, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  auto* field = new QLineEdit(QString::fromStdString(name), parent);
  field->setObjectName(QString::fromLatin1(id));
  field->setReadOnly(true);
  field->setAccessibleName(caption);
  label->setBuddy(field);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1, 1, 3);
  // Handed back so the constructor can place the field in the tab order.
  return field;
}

}  // namespace

PageFileDialog::PageFileDialog(Kind kind, const commands::PageFileRequest& request,
                               MessageHost& messages, QWidget* parent)
    : QDialog(parent),
      request_(request),
      messages_(messages),
      range_(this, request.from, request.to, request.all, QStringLiteral("開始ページ"),
             QStringLiteral("終了ページ")) {
  const bool insert = kind == kInsert;
  setWindowTitle(insert ? QStringLiteral("ファイルの差し込み")
                        : QStringLiteral("ファイルの書き出し"));

  auto* grid = new QGridLayout(this);
  QLineEdit* first =
      NameField(grid, 0, "1274",
                insert ? QStringLiteral("差し込むファイル") : QStringLiteral("編集中のファイル"),
                request.first_name, this);
  QLineEdit* second =
      NameField(grid, 1, "1275",
                insert ? QStringLiteral("編集中のファイル") : QStringLiteral("書き出すファイル"),
                request.second_name, this);
  range_.AddTo(grid, 2);
  int row = 4;
  if (insert) {
    before_ = new QLineEdit(QString::number(request.before_page.value_or(0)), this);
    before_->setObjectName(QStringLiteral("1276"));
    before_->setAccessibleName(QStringLiteral("差し込む位置（このページの前）"));
    auto* label = new QLabel(QStringLiteral("ページの前に差し込む(&B)"), this);
    label->setBuddy(before_);
    grid->addWidget(before_, row, 0);
    grid->addWidget(label, row++, 1, 1, 3);
  }
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("1259"));
  buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("ヘルプ"));
  grid->addWidget(buttons, row, 0, 1, 4);
  // The names stand above the range (made first): Tab comes round to them
  // after the buttons.
  setTabOrder(buttons->button(QDialogButtonBox::Help), first);
  setTabOrder(first, second);
  connect(buttons, &QDialogButtonBox::accepted, this, &PageFileDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (open_help) open_help("filemenu.html");
  });
  (range_.all()->isChecked() ? static_cast<QWidget*>(range_.all()) : range_.from())->setFocus();
}

void PageFileDialog::TryAccept() {
  PageRangeEntry entry;
  range_.Fill(entry);
  entry.offered_pages = request_.offered_pages;
  if (before_) entry.before_text = before_->text().toStdString();
  entry.document_pages = request_.document_pages;
  std::optional<PageRange> range = AcceptPageRange(entry, messages_);
  if (!range) return;
  choice_ = commands::PageFileChoice{*range, entry.all};
  accept();
}

std::optional<commands::PageFileChoice> AskPageFileRange(
    PageFileDialog::Kind kind, const commands::PageFileRequest& request, MessageHost& messages,
    QWidget* parent, std::function<void(const char*)> open_help) {
  PageFileDialog dialog(kind, request, messages, parent);
  // Has to happen before exec(), during which the help button can be pressed.
  dialog.open_help = std::move(open_help);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace rovo::ui
