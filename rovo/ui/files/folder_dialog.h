// Dialog 125 "フォルダの選択": choose a folder by moving through the drives
// and folders, seeing which files matching a pattern lie in each.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "rovo/core/files/folder_chooser.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace rovo::ui {

class FolderDialog : public QDialog {
  Q_OBJECT

 public:
  FolderDialog(MessageHost& host, const std::string& initial_folder, const std::string& pattern,
               QWidget* parent = nullptr);
  const std::string& ChosenFolder() const { return chooser_.ChosenFolder(); }

 private:
  void Show();

  FolderChooser chooser_;
  QListWidget* drive_list_;
  QListWidget* folder_list_;
  QLabel* path_label_;
  QListWidget* file_list_;
};

// The chosen folder, ending with "/", or nothing on Cancel.
std::optional<std::string> ChooseFolder(QWidget* parent, MessageHost& host,
                                        const std::string& initial_folder,
                                        const std::string& pattern);

}  // namespace rovo::ui
