#include "rovo/ui/editor/check_list_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/screen_widget.h"

namespace rovo::ui {
namespace {

// A pause in typing this long reruns the check.
constexpr int kFollowDelayMs = 300;

QTableWidgetItem* Cell(const QString& text, const QString& sentence) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setData(Qt::AccessibleTextRole, sentence);
  return item;
}

}  // namespace

CheckListWindow::CheckListWindow(EditorFrame& frame) : QDialog(&frame), frame_(frame) {
  setWindowTitle(QStringLiteral("チェックリスト"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  layout->addWidget(summary_);
  table_ = new QTableWidget(0, 4, this);
  table_->setAccessibleName(QStringLiteral("チェックリスト"));
  table_->setAccessibleDescription(
      QStringLiteral("Enter で誤りの場所へ移動します。F5 でチェックし直します。"));
  table_->setHorizontalHeaderLabels({QStringLiteral("ページ"), QStringLiteral("行"),
                                     QStringLiteral("マス"), QStringLiteral("誤り")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->installEventFilter(this);
  summary_->setBuddy(table_);
  layout->addWidget(table_);

  auto* buttons = new QHBoxLayout;
  auto* jump = new QPushButton(QStringLiteral("移動"), this);
  auto* again = new QPushButton(QStringLiteral("再チェック (F5)"), this);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  // Enter belongs to the table: no button takes it.
  for (QPushButton* b : {jump, again, close}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(jump, &QPushButton::clicked, this, &CheckListWindow::JumpToSelected);
  connect(again, &QPushButton::clicked, this, &CheckListWindow::Refresh);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { JumpToSelected(); });

  follow_timer_.setSingleShot(true);
  follow_timer_.setInterval(kFollowDelayMs);
  connect(&follow_timer_, &QTimer::timeout, this, &CheckListWindow::Refresh);
  // The window may outlive the frame's commands (children go last).
  frame_.commands().SetInputFollower(this, [window = QPointer<CheckListWindow>(this)](int) {
    if (window && window->isVisible()) window->follow_timer_.start();
  });
  resize(640, 360);
}

void CheckListWindow::Refresh() {
  follow_timer_.stop();
  int row = std::max(table_->currentRow(), 0);
  faults_ = ListFaults(frame_.document());
  const unsigned per_page = frame_.document().Layout().lines_per_page;
  table_->setUpdatesEnabled(false);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(faults_.size()));
  for (size_t i = 0; i < faults_.size(); ++i) {
    const CheckFault& f = faults_[i];
    const QString sentence = QString::fromStdString(FaultSentence(f, per_page));
    const int r = static_cast<int>(i);
    table_->setItem(r, 0, Cell(QString::number(f.document_line / per_page + 1), sentence));
    table_->setItem(r, 1, Cell(QString::number(f.document_line % per_page + 1), sentence));
    table_->setItem(r, 2, Cell(QString::number(f.column + 1), sentence));
    table_->setItem(r, 3, Cell(QString::fromStdString(f.words), sentence));
  }
  table_->setUpdatesEnabled(true);
  summary_->setText(faults_.empty() ? QStringLiteral("誤りはありません")
                                    : QStringLiteral("誤り %1 件").arg(faults_.size()));
  table_->setAccessibleName(QStringLiteral("チェックリスト ") + summary_->text());
  if (!faults_.empty()) {
    table_->setCurrentCell(std::min(row, static_cast<int>(faults_.size()) - 1), 0);
  }
}

void CheckListWindow::JumpToSelected() {
  const int row = table_->currentRow();
  if (row < 0 || static_cast<size_t>(row) >= faults_.size()) return;
  ShowFault(frame_.document(), faults_[static_cast<size_t>(row)]);
  ShowMovedWindow(frame_.commands());
  frame_.commands().UpdateTitle();
  frame_.raise();
  frame_.activateWindow();
  frame_.client().setFocus();
}

void CheckListWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Refresh();
  table_->setFocus();
}

void CheckListWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
    Refresh();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CheckListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      JumpToSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ServeCheckListMenu(EditorFrame& frame) {
  frame.SetCommandHandler(screen::kMenuToolCheckList, [&frame] {
    auto* window = frame.findChild<CheckListWindow*>();
    if (!window) window = new CheckListWindow(frame);
    if (window->isVisible()) window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
  });
}

}  // namespace rovo::ui
