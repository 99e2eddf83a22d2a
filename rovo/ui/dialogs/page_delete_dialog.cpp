#include "rovo/ui/dialogs/page_delete_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "rovo/core/pages/page_range.h"
#include "rovo/ui/help_opener.h"

namespace rovo::ui {

PageDeleteDialog::PageDeleteDialog(const commands::PageDeleteRequest& request,
                                   MessageHost& messages, QWidget* parent)
    : QDialog(parent),
      request_(request),
      messages_(messages),
      range_(this, request.from, request.to, request.all, QStringLiteral("削除する最初のページ"),
             QStringLiteral("削除する最後のページ")) {
  setWindowTitle(QStringLiteral("頁削除の設定"));
  auto* grid = new QGridLayout(this);
  range_.AddTo(grid, 0);
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("1259"));
  grid->addWidget(buttons, 2, 0, 1, 4);
  connect(buttons, &QDialogButtonBox::accepted, this, &PageDeleteDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    if (open_help) open_help("editmenu.html");
  });
}

void PageDeleteDialog::TryAccept() {
  PageRangeEntry entry;
  range_.Fill(entry);
  entry.offered_pages = request_.pages;
  std::optional<PageRange> range = AcceptPageRange(entry, messages_);
  if (!range) return;
  choice_ = commands::PageDeleteChoice{*range, entry.all};
  accept();
}

std::optional<commands::PageDeleteChoice> AskPagesToDelete(
    const commands::PageDeleteRequest& request, MessageHost& messages, QWidget* parent) {
  PageDeleteDialog dialog(request, messages, parent);
  dialog.open_help = OpenHelpPage;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

}  // namespace rovo::ui
