// The folder dialog's behaviour: it moves the process's current folder and
// keeps the lists, the path label and the chosen folder in step with it.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/common/message_box.h"

namespace rovo {

class FolderChooser {
 public:
  FolderChooser(MessageHost& host, std::string pattern)
      : host_(host), pattern_(std::move(pattern)) {}

  void Open(const std::string& initial_folder);
  // A subfolder name or "..".
  void EnterFolder(const std::string& entry);
  void EnterDrive(const std::string& drive);

  const std::vector<std::string>& Drives() const { return drives_; }
  const std::vector<std::string>& Subfolders() const { return subfolders_; }
  const std::vector<std::string>& Files() const { return files_; }
  const std::string& PathLabel() const { return path_label_; }
  // Always ends with "/".
  const std::string& ChosenFolder() const { return chosen_; }

 private:
  bool ListCurrent();  // false when the current folder cannot be listed
  void Renew();

  MessageHost& host_;
  std::string pattern_;
  std::vector<std::string> drives_;
  std::vector<std::string> subfolders_;
  std::vector<std::string> files_;
  std::string path_label_;
  std::string chosen_;
};

}  // namespace rovo
