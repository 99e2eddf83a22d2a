// The delete buffer: a stack of groups of whole lines (deleted or memorised
// lines and page ranges) shared by all windows of the user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rovo/core/services/buffer_files.h"
#include "rovo/core/services/stack_file.h"

namespace rovo {

class DeleteBuffer {
 public:
  explicit DeleteBuffer(const std::string& folder = BufferFolder())
      : file_(folder, kDeleteBufferFile, stack_file_layout::DeleteBufferShape()) {}

  void PushLineGroup(const std::vector<std::string>& lines) {
    file_.Push(std::to_string(lines.size()), lines);
  }
  // The last group in the order it was pushed; nothing when there is none.
  std::optional<std::vector<std::string>> PopLineGroup() {
    auto group = file_.Pop();
    if (!group) return std::nullopt;
    return std::move(group->lines);
  }
  int GroupCount() { return file_.Counts().first; }
  int LineCount() { return file_.Counts().second; }
  bool IsEmpty() { return GroupCount() == 0; }
  void Delete() { file_.Remove(); }

 private:
  StackFile file_;
};

}  // namespace rovo
