// TPindorForm: the file-select dialog. It lives hidden between choices so
// that title, filters, folder, layout and font persist.
#pragma once

#include <QDialog>
#include <QFont>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pindor/font_record.h"

class QAbstractButton;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
class QModelIndex;

namespace pindor {

// The setters that only store a value take effect in Run, which copies title, file name, selection
// mode, view, widths and filters into the widgets. SetFolder, SetTreeViewWidth, SetFontRecord and
// SetFormPos act on the widgets at once.
class TPindorForm : public QDialog {
  Q_OBJECT

 public:
  // done and ApplyColumnWidths walk the detail view's header with this count, so the header needs
  // at least as many sections.
  static constexpr int kColumns = 5;
  using ColumnWidths = std::array<int32_t, kColumns>;

  explicit TPindorForm(QWidget* parent = nullptr);

  // The previous result is cleared on entry, so SelectedFiles is empty after a cancel.
  int Run();  // 1 on OK, 2 otherwise

  // Title and filter entries in UTF-8; paths as the file system's bytes.
  void SetTitle(const std::string& title) { title_ = title; }
  // Keeps just the part after the last slash: "/a/b.txt" is stored as "b.txt".
  void SetFileName(const std::string& path);
  void SetMultiSelect(bool on) { multi_select_ = on; }
  // Folder() returns the path exactly as given, even when it does not exist and the tree had to
  // settle on a parent.
  void SetFolder(const std::string& path);
  const std::string& Folder() const { return folder_; }
  void ClearFilters() { filters_.clear(); }
  // An entry already present is skipped. Order matters, because Run selects the first one.
  void AddFilter(const std::string& entry);
  // Reads the splitter while the dialog is visible; otherwise returns the width done saved or
  // SetTreeViewWidth stored.
  int TreeViewWidth() const;
  void SetTreeViewWidth(int width);
  void SetViewStyle(int style) { view_style_ = style; }
  // Values outside 0 to 3 read as 0, which Run relies on because ApplyViewStyle indexes
  // view_buttons_ with the result.
  int ViewStyle() const { return view_style_ >= 0 && view_style_ <= 3 ? view_style_ : 0; }
  void SetColumnWidths(const ColumnWidths& widths) { column_widths_ = widths; }
  const ColumnWidths& ColumnWidthsBlock() const { return column_widths_; }
  const std::vector<std::string>& SelectedFiles() const { return selected_files_; }
  void SetFontRecord(const unsigned char* record);
  void GetFontRecord(unsigned char* record) const;
  void SetFormPos(int32_t left, int32_t top, int32_t width, int32_t height);
  void SelectMode(int mode) { select_mode_ = mode; }
  int SelectModeValue() const { return select_mode_; }

  void done(int result) override;

 private:
  void BuildTopBand(QVBoxLayout* layout);
  void BuildPanes(QVBoxLayout* layout);
  void BuildButtons(QVBoxLayout* layout);
  void BuildMenu(QVBoxLayout* layout);
  void SetUpTabOrder();

  void NavigateTo(const std::string& folder);
  void RefreshList();
  void FillLocationBox();
  void ApplyViewStyle(int style);
  void ApplyMultiSelect();
  void ApplyColumnWidths();
  void ApplySelectionRule();
  void ToggleSelectAll();
  void GoUp();
  void CreateFolder();
  void MoveToTrash();
  void ChooseFont();
  void ExecuteEntry(const QModelIndex& index);
  void Ok();
  void ShowNotice(const QString& text);
  std::vector<std::string> SelectedEntries(bool files_only) const;

  // Dialog state.
  std::string title_ = "開く";
  // The mask RefreshList filters by. Run resets it from the first filter, and Ok may replace it
  // with typed text.
  std::string mask_ = "*.*";
  std::vector<std::string> filters_{"すべてのファイル (*.*)|*.*"};
  bool multi_select_ = true;
  int view_style_ = 0;
  ColumnWidths column_widths_{180, 50, 100, 120, 50};
  // Browsing moves current_folder_ but not this one, so a cancel leaves the caller's folder
  // unchanged.
  std::string folder_;
  std::string file_name_;
  std::vector<std::string> selected_files_;
  // With 1, NavigateTo puts the stored file name back into the field after each folder change.
  int select_mode_ = 0;
  FontRecordExtras font_extras_;
  int tree_width_ = 200;
  std::string current_folder_;  // the tree's current folder
  bool navigating_ = false;     // the tree follows NavigateTo without calling it back

  QComboBox* location_box_ = nullptr;
  QLineEdit* file_name_edit_ = nullptr;
  QComboBox* type_box_ = nullptr;
  QPushButton* up_button_ = nullptr;
  // Indexed by view style, 0 to 3.
  std::array<QAbstractButton*, 4> view_buttons_{};
  QPushButton* create_button_ = nullptr;
  QPushButton* trash_button_ = nullptr;
  QPushButton* select_all_button_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QFileSystemModel* folder_model_ = nullptr;
  QTreeView* folder_tree_ = nullptr;
  QStandardItemModel* file_model_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QListView* list_view_ = nullptr;
  QTreeView* detail_view_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
};

}  // namespace pindor
