// The delete buffer: a stack of groups of whole lines (deleted or memorised
// lines and page ranges) shared by all windows of the user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "rovo/core/services/buffer_files.h"

namespace rovo {

class DeleteBuffer {
 public:
  explicit DeleteBuffer(const std::string& folder = BufferFolder())
      : file_(folder + kDeleteBufferFile) {}

  void PushLineGroup(const std::vector<std::string>& lines);
  // The last group in the order it was pushed; nothing when there is none.
  std::optional<std::vector<std::string>> PopLineGroup();
  int GroupCount();
  int LineCount();
  bool IsEmpty() { return GroupCount() == 0; }
  void Delete() { file_.Remove(); }

 private:
  // The fewest bytes an entry takes in the file ("0=\r\n" and more).
  static constexpr size_t kMinEntryBytes = 4;
  int CountBound();

  platform::ProfileFile file_;
};

}  // namespace rovo
