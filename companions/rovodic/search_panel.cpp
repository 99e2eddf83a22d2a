/*
 * Keeps a list of folders and searches their files on a worker thread, so that the window stays
 * responsive. Search copies the folder names out of the list, starts the thread and returns;
 * progress and the result come back as calls queued to the GUI thread, where Finish fills the hit
 * list. Cancelling only raises a flag shared with the worker, which hands it on at its next
 * progress call. Rows of the hit list and entries of found_ share one order, and opening a hit
 * relies on it.
 */
#include "companions/rovodic/search_panel.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "companions/rovodic/core/editor_link.h"
#include "rovo/core/settings/option_store.h"

namespace rovodic {
namespace {

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

QPushButton* Button(const char* text, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  // The mnemonic sign is dropped so that a screen reader does not read it: "中止(&C)" is named
  // "中止(C)".
  b->setAccessibleName(b->text().remove(QLatin1Char('&')));
  return b;
}

// Enter on a hit opens it, as a double click does.
class HitList : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void()> enter;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The key is not passed on to the base class, which may emit itemActivated for Enter; that
    // signal is connected to the same action, so the hit would open twice.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && enter) {
      enter();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
};

}  // namespace

SearchPanel::SearchPanel(std::string settings_file, QWidget* parent)
    : QGroupBox(QString::fromUtf8("外部ファイル検索"), parent),
      settings_file_(std::move(settings_file)) {
  auto* layout = new QVBoxLayout(this);
  auto* folder_label = new QLabel(QString::fromUtf8("検索するフォルダ(&D):"), this);
  folders_ = new QListWidget(this);
  folders_->setAccessibleName(QString::fromUtf8("検索するフォルダ"));
  folder_label->setBuddy(folders_);
  // Reads the member, since the parameter has been moved from. Items are added directly because
  // AddFolder would write the list back for each one.
  for (const std::string& f : LoadSearchFolders(settings_file_)) folders_->addItem(Q(f));
  if (folders_->count() > 0) folders_->setCurrentRow(0);
  add_ = Button("フォルダを追加(&A)...", this);
  remove_ = Button("フォルダを外す(&R)", this);
  cancel_ = Button("中止(&C)", this);
  cancel_->setEnabled(false);
  progress_ = new QProgressBar(this);
  progress_->setAccessibleName(QString::fromUtf8("検索の進み具合"));
  auto* hit_label = new QLabel(QString::fromUtf8("検索ヒット行(&H):"), this);
  // Kept as a HitList here because hits_ is a plain QTreeWidget pointer, which has no enter
  // member.
  auto* hits = new HitList(this);
  hits_ = hits;
  hits_->setAccessibleName(QString::fromUtf8("検索ヒット行"));
  hits_->setRootIsDecorated(false);
  hits_->setHeaderLabels({QString::fromUtf8("ファイル"), QString::fromUtf8("ページ"),
                          QString::fromUtf8("行"), QString::fromUtf8("かな")});
  hit_label->setBuddy(hits_);

  auto* folder_buttons = new QHBoxLayout;
  folder_buttons->addWidget(add_);
  folder_buttons->addWidget(remove_);
  folder_buttons->addStretch();
  auto* progress_row = new QHBoxLayout;
  progress_row->addWidget(progress_, 1);
  progress_row->addWidget(cancel_);
  layout->addWidget(folder_label);
  layout->addWidget(folders_);
  layout->addLayout(folder_buttons);
  layout->addLayout(progress_row);
  layout->addWidget(hit_label);
  layout->addWidget(hits_, 1);

  connect(add_, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveFolder(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(hits_, &QTreeWidget::itemActivated, this, [this] { OpenCurrentHit(); });
  hits->enter = [this] { OpenCurrentHit(); };
}

SearchPanel::~SearchPanel() {
  // The worker's code uses this panel, so its thread must have ended before the members go.
  Cancel();
  if (worker_) worker_->wait();
}

void SearchPanel::AddFolder(const std::string& folder) {
  // Only an exact match counts as a duplicate: "/a" and "/a/" are two entries.
  if (folder.empty() || !folders_->findItems(Q(folder), Qt::MatchExactly).isEmpty()) return;
  folders_->addItem(Q(folder));
  folders_->setCurrentRow(folders_->count() - 1);
  SaveFolders();
}

void SearchPanel::ChooseFolder() {
  QString folder =
      QFileDialog::getExistingDirectory(this, QString::fromUtf8("検索するフォルダの追加"));
  if (!folder.isEmpty()) AddFolder(folder.toStdString());
}

void SearchPanel::RemoveFolder() {
  // Deleting an item also takes it out of the list. With no current item this deletes a null
  // pointer, which does nothing.
  delete folders_->currentItem();
  SaveFolders();
}

void SearchPanel::SaveFolders() {
  std::vector<std::string> folders;
  for (int i = 0; i < folders_->count(); ++i)
    folders.push_back(folders_->item(i)->text().toStdString());
  // The callbacks may be unset, and calling an empty std::function throws, hence the test before
  // each call.
  if (!SaveSearchFolders(folders, settings_file_) && report) {
    report(
        QString::fromUtf8("検索するフォルダを %1 に記録できませんでした。").arg(Q(settings_file_)));
  }
}

void SearchPanel::Search(const std::u16string& text) {
  Cancel();
  if (worker_) worker_->wait();
  hits_->clear();
  found_.clear();
  if (folders_->count() == 0) {
    if (report) report(QString::fromUtf8("検索するフォルダを追加してください。"));
    add_->setFocus();
    return;
  }
  std::vector<std::string> folders;
  for (int i = 0; i < folders_->count(); ++i)
    folders.push_back(folders_->item(i)->text().toStdString());
  stop_ = std::make_shared<std::atomic<bool>>(false);
  cancel_->setEnabled(true);
  progress_->setValue(0);
  // The worker holds its own reference to the flag, so it stays valid for that thread when stop_
  // is given a new one.
  auto stop = stop_;
  worker_ = QThread::create([this, folders, text, stop] {
    rovo::OptionStore options;
    ExternalSearch search(options);
    SearchReport result = search.Run(folders, text, [this, stop](size_t done, size_t total) {
      QMetaObject::invokeMethod(this, [this, done, total] {
        // The maximum goes first, since a progress bar ignores a value beyond its range: 150 of
        // 200 would be lost while the maximum is still 100.
        progress_->setMaximum(static_cast<int>(total));
        progress_->setValue(static_cast<int>(done));
      });
      return !*stop;
    });
    QMetaObject::invokeMethod(this, [this, result] { Finish(result); });
  });
  worker_->start();
}

void SearchPanel::Cancel() {
  // Null until the first search; after a search has ended, raising its old flag has no effect.
  if (stop_) *stop_ = true;
}

void SearchPanel::Finish(const SearchReport& result) {
  // Finish is queued from inside the thread's function, so the thread may still be on its way out;
  // a QThread must not be deleted while it runs.
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  cancel_->setEnabled(false);
  found_ = result.hits;
  for (const FileHit& hit : found_) {
    auto* item = new QTreeWidgetItem(
        hits_, {Q(hit.path), QString::number(hit.page), QString::number(hit.line), Q(hit.kana)});
    // Puts the whole row into the first cell's accessible text, so that it can be read out in one
    // go.
    item->setData(0, Qt::AccessibleTextRole,
                  QString::fromUtf8("%1 %2ページ %3行 %4")
                      .arg(Q(hit.path))
                      .arg(hit.page)
                      .arg(hit.line)
                      .arg(Q(hit.kana)));
  }
  hits_->header()->resizeSections(QHeaderView::ResizeToContents);
  if (!found_.empty()) {
    hits_->setCurrentItem(hits_->topLevelItem(0));
    hits_->setFocus();
  }
  QString summary = QString::fromUtf8("%1冊を検索し、%2行が見つかりました。")
                        .arg(result.books_searched)
                        .arg(found_.size());
  if (result.cancelled) summary = QString::fromUtf8("検索を中止しました。") + summary;
  if (!result.problems.empty()) {
    summary += QString::fromUtf8("\n読めなかったファイル: %1").arg(result.problems.size());
    for (const std::string& p : result.problems) summary += QLatin1Char('\n') + Q(p);
  }
  if (report) report(summary);
  if (finished) finished(result);
}

void SearchPanel::OpenCurrentHit() {
  int row = hits_->indexOfTopLevelItem(hits_->currentItem());
  // The row is -1 when nothing is selected. It serves as the index into found_, so sorting the
  // rows alone would open the wrong hit.
  if (row < 0 || static_cast<size_t>(row) >= found_.size() || !open_hit) return;
  std::string problem = open_hit(found_[static_cast<size_t>(row)]);
  if (!problem.empty() && report) report(Q(problem));
}

}  // namespace rovodic
