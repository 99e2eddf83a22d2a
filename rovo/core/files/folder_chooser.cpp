/*
 * Walks the folder tree by changing the process's current folder and rebuilding the lists from it.
 * A move changes the folder first, then ListCurrent reads the subfolders and label, then Renew
 * sets the chosen folder and files. The current folder belongs to the whole process, so relative
 * paths used elsewhere follow these moves.
 */
#include "rovo/core/files/folder_chooser.h"

#include <cerrno>
#include <filesystem>

#include "rovo/core/files/folder_listing.h"
#include "rovo/core/files/system_error_text.h"

namespace rovo {
namespace fs = std::filesystem;
namespace {

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error).string();
}

}  // namespace

void FolderChooser::Open(const std::string& initial_folder) {
  std::error_code ignored;
  fs::current_path(initial_folder, ignored);  // on failure the current folder is listed
  drives_ = ListDrives();
  ListCurrent();
  Renew();
}

void FolderChooser::EnterFolder(const std::string& entry) {
  std::error_code error;
  fs::current_path(fs::path(CurrentFolder()) / entry, error);
  if (error) {
    host_.Show({SystemErrorText(error.value()), "", MessageIcon::kNone, MessageButtons::kOk});
    return;
  }
  ListCurrent();
  Renew();
}

void FolderChooser::EnterDrive(const std::string& drive) {
  std::error_code error;
  fs::current_path(drive, error);
  if (error) {
    host_.Show({SystemErrorText(error.value()), "", MessageIcon::kNone, MessageButtons::kOk});
    return;
  }
  // A folder can be entered and still refuse to be listed, so this second failure has a message of
  // its own.
  if (!ListCurrent()) {
    host_.Show({SystemErrorText(ENOENT), "", MessageIcon::kError, MessageButtons::kOk});
    return;
  }
  Renew();
}

bool FolderChooser::ListCurrent() {
  std::error_code error;
  // Read into a local list first, so that a failed listing leaves the old subfolders and label in
  // place.
  std::vector<std::string> subfolders = ListSubfolders(CurrentFolder(), error);
  if (error) return false;
  subfolders_ = std::move(subfolders);
  path_label_ = CurrentFolder();
  return true;
}

void FolderChooser::Renew() {
  std::string current = CurrentFolder();
  // The root already ends in a slash: "/" stays "/", while "/home/u" becomes "/home/u/".
  chosen_ = current.ends_with('/') ? current : current + "/";
  files_ = ListMatchingFiles(current, pattern_);
}

}  // namespace rovo
