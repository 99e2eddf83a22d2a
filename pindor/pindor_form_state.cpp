// The dialog's settable state: what the exports set and read back.
#include <QSplitter>
#include <algorithm>
#include <filesystem>

#include "pindor/pindor_form.h"
#include "pindor/rules.h"

namespace pindor {

void TPindorForm::SetFileName(const std::string& path) {
  file_name_ = NamePart(path);
}

void TPindorForm::SetFolder(const std::string& path) {
  folder_ = path;
  // The tree can only stand on a folder that exists: the nearest one above.
  std::filesystem::path target =
      path.empty() ? std::filesystem::path(qgetenv("HOME").data()) : std::filesystem::path(path);
  std::error_code error;
  while (!std::filesystem::is_directory(target, error) && target.has_parent_path() &&
         target != target.parent_path()) {
    target = target.parent_path();
  }
  if (!std::filesystem::is_directory(target, error)) target = "/";
  NavigateTo(target.string());
}

void TPindorForm::AddFilter(const std::string& entry) {
  if (std::find(filters_.begin(), filters_.end(), entry) == filters_.end()) {
    filters_.push_back(entry);
  }
}

int TPindorForm::TreeViewWidth() const {
  return isVisible() ? splitter_->sizes().value(0) : tree_width_;
}

void TPindorForm::SetTreeViewWidth(int width) {
  if (width <= 0) return;  // nothing stored yet: keep the designed width
  tree_width_ = width;
  int total = std::max(splitter_->width(), width + 1);
  splitter_->setSizes({width, total - width});
}

void TPindorForm::SetFontRecord(const unsigned char* record) {
  setFont(FontFromRecord(record, font(), font_extras_));
}

void TPindorForm::GetFontRecord(unsigned char* record) const {
  FontToRecord(font(), font_extras_, record);
}

void TPindorForm::SetFormPos(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;  // nothing stored yet: designed size, placed by Qt
  move(left, top);
  resize(width, height);
}

}  // namespace pindor
