// The external file search of the tool's window: the folders searched
// (remembered), the search with a progress bar and Cancel, and the hits;
// Enter or a double click on a hit hands it to the editor.
#pragma once

#include <QGroupBox>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "companions/rovodic/core/external_search.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;

namespace rovodic {

class SearchPanel : public QGroupBox {
 public:
  SearchPanel(std::string settings_file, QWidget* parent = nullptr);
  ~SearchPanel() override;

  // Searches the remembered folders for the text; a search under way is
  // stopped first.
  void Search(const std::u16string& text);
  void Cancel();
  bool searching() const { return worker_ != nullptr; }

  // Called with the chosen hit; returns the problem or an empty text.
  std::function<std::string(const FileHit&)> open_hit;
  // Told of what the search could not do and how it ended.
  std::function<void(const QString&)> report;
  // Told of every finished search (for the log of what the window shows).
  std::function<void(const SearchReport&)> finished;

  QTreeWidget* hit_list() const { return hits_; }
  QListWidget* folder_list() const { return folders_; }
  void AddFolder(const std::string& folder);

 private:
  void ChooseFolder();
  void RemoveFolder();
  void SaveFolders();
  void Finish(const SearchReport& report);
  void OpenCurrentHit();

  std::string settings_file_;
  QListWidget* folders_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QTreeWidget* hits_;
  std::vector<FileHit> found_;
  QThread* worker_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace rovodic
