// Showing the dialog, moving between folders, the list's views and
// selection, and the OK rules.
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <algorithm>
#include <filesystem>

#include "pindor/file_list_model.h"
#include "pindor/pindor_form.h"
#include "pindor/rules.h"

namespace pindor {

// Loads the stored state into the widgets and blocks in exec until the dialog is closed. The
// widgets outlive each call, so whatever the last run left in them has to be overwritten here.
int TPindorForm::Run() {
  selected_files_.clear();
  setWindowTitle(QString::fromStdString(title_));
  file_name_edit_->setText(QString::fromStdString(file_name_));
  ApplyMultiSelect();
  ApplyViewStyle(ViewStyle());
  ApplyColumnWidths();
  type_box_->clear();
  for (const std::string& entry : filters_) {
    type_box_->addItem(QString::fromStdString(DescriptionOf(entry)),
                       QString::fromStdString(MasksOf(entry)));
  }
  if (!filters_.empty()) {
    type_box_->setCurrentIndex(0);
    // Taken again on every run, so a mask typed into the file-name field last time does not carry
    // over. With no filters the old mask stays.
    mask_ = MasksOf(filters_.front());
  }
  // An empty current folder means nothing has navigated yet, and SetFolder then fills tree, list
  // and location box. Otherwise the tree already stands somewhere and only the list can be stale,
  // from a new mask or changes on disk.
  if (current_folder_.empty()) {
    SetFolder(folder_);
  } else {
    RefreshList();
  }
  file_name_edit_->setFocus();
  return exec() == QDialog::Accepted ? 1 : 2;
}

// QDialog sends both accept and reject through here, so the widths are saved however the dialog
// ends. They are read before the base call, which hides the window.
void TPindorForm::done(int result) {
  for (int column = 0; column < kColumns; ++column) {
    column_widths_[column] = detail_view_->header()->sectionSize(column);
  }
  // The fallback keeps the old width if the splitter reports no panes.
  tree_width_ = splitter_->sizes().value(0, tree_width_);
  QDialog::done(result);
}

// current_folder_ is set first because RefreshList and FillLocationBox read it instead of taking a
// parameter.
void TPindorForm::NavigateTo(const std::string& folder) {
  current_folder_ = folder;
  QModelIndex index = folder_model_->index(QString::fromStdString(folder));
  // setCurrentIndex emits its change signal before returning, so the flag has to be up around the
  // call.
  navigating_ = true;
  folder_tree_->setCurrentIndex(index);
  folder_tree_->scrollTo(index);
  navigating_ = false;
  RefreshList();
  FillLocationBox();
  if (select_mode_ == 1) file_name_edit_->setText(QString::fromStdString(NamePart(file_name_)));
}

void TPindorForm::RefreshList() {
  FillFileList(*file_model_, current_folder_, ListFolder(current_folder_, mask_));
}

// Lists the current folder and its parents, root first. For "/a/b" the chain is "/a/b", "/a", "/",
// and walking it backwards gives "/", then "/a" indented by two blanks and "/a/b" by four.
void TPindorForm::FillLocationBox() {
  std::vector<std::filesystem::path> chain;
  for (std::filesystem::path p = current_folder_; !p.empty(); p = p.parent_path()) {
    chain.push_back(p);
    // The parent of "/" is "/" itself, so without this the loop would never end.
    if (p == p.parent_path()) break;
  }
  location_box_->clear();
  int depth = 0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++depth) {
    QString path = QString::fromStdString(it->string());
    // The bare path goes in as item data, so the indentation never has to be stripped from the
    // label.
    location_box_->addItem(QString(depth * 2, QLatin1Char(' ')) + path, path);
  }
  location_box_->setCurrentIndex(location_box_->count() - 1);
}

// Needs a style from 0 to 3. Style 3 shows the detail view; the others are settings of the one
// list view: 0 large icons on a grid, 1 small icons filled row by row, 2 small icons filled column
// by column.
void TPindorForm::ApplyViewStyle(int style) {
  view_style_ = style;
  view_buttons_[style]->setChecked(true);
  if (style == 3) {
    views_->setCurrentWidget(detail_view_);
    return;
  }
  int icon = style == 0 ? 32 : 16;
  list_view_->setViewMode(style == 0 ? QListView::IconMode : QListView::ListMode);
  list_view_->setFlow(style == 2 ? QListView::TopToBottom : QListView::LeftToRight);
  list_view_->setWrapping(true);
  list_view_->setResizeMode(QListView::Adjust);
  list_view_->setIconSize(QSize(icon, icon));
  // An empty size switches the grid off again after style 0.
  list_view_->setGridSize(style == 0 ? QSize(96, 64) : QSize());
  views_->setCurrentWidget(list_view_);
}

void TPindorForm::ApplyMultiSelect() {
  auto mode =
      multi_select_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
  list_view_->setSelectionMode(mode);
  detail_view_->setSelectionMode(mode);
  select_all_button_->setVisible(multi_select_);
}

void TPindorForm::ApplyColumnWidths() {
  for (int column = 0; column < kColumns; ++column) {
    // A block never stored holds zeros; a zero width would hide the column.
    if (column_widths_[column] > 0) {
      detail_view_->header()->resizeSection(column, column_widths_[column]);
    }
  }
}

// Reads the detail view's selection whichever view is on top, so it depends on both views sharing
// one selection model.
std::vector<std::string> TPindorForm::SelectedEntries(bool files_only) const {
  QModelIndexList rows = detail_view_->selectionModel()->selectedRows(0);
  // selectedRows does not promise list order, and callers use the first entry and the joined text.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<std::string> paths;
  for (const QModelIndex& index : rows) {
    if (files_only && index.data(kIsFolderRole).toBool()) continue;
    paths.push_back(index.data(kPathRole).toString().toStdString());
  }
  return paths;
}

void TPindorForm::ApplySelectionRule() {
  std::vector<std::string> files = SelectedEntries(true);
  // Selecting nothing but folders leaves the typed name alone.
  if (files.empty()) return;
  file_name_edit_->setText(QString::fromStdString(JoinCommaText(files)));
  file_name_ = files.front();
}

// Zero or one selected row extends to the whole list; two or more are cleared.
void TPindorForm::ToggleSelectAll() {
  if (detail_view_->selectionModel()->selectedRows(0).size() < 2) {
    detail_view_->selectAll();
  } else {
    detail_view_->clearSelection();
  }
}

void TPindorForm::GoUp() {
  std::filesystem::path current = current_folder_;
  // The root has nothing above it; there is no desktop folder over it here.
  if (current.has_parent_path() && current != current.parent_path()) {
    NavigateTo(current.parent_path().string());
  }
}

void TPindorForm::ExecuteEntry(const QModelIndex& index) {
  // A click in the detail view can land on any column, while the folder flag and path are read
  // from column 0.
  QModelIndex name = index.siblingAtColumn(0);
  if (name.data(kIsFolderRole).toBool()) {
    NavigateTo(name.data(kPathRole).toString().toStdString());
  } else {
    Ok();
  }
}

void TPindorForm::ShowNotice(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

// Only an accepted decision closes the dialog. Typing "*.txt" relists the folder with that mask
// and leaves the dialog open for a choice.
void TPindorForm::Ok() {
  std::string text = file_name_edit_->text().toStdString();
  OkDecision decision = DecideOk(text, current_folder_);
  switch (decision.outcome) {
    case OkOutcome::kAskForFile:
      ShowNotice(QString::fromUtf8("ファイルを選択してください。"));
      return;
    case OkOutcome::kUseAsMask:
      mask_ = text;
      RefreshList();
      return;
    case OkOutcome::kAccept:
      folder_ = decision.folder;
      selected_files_ = decision.files;
      accept();
      return;
  }
}

}  // namespace pindor
