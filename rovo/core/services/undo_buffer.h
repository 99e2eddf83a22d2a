// The undo buffer: a stack of deleted cells with the side they were removed
// from, so that they can be put back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "rovo/core/services/buffer_files.h"

namespace rovo {

inline constexpr const char* kUndoBackspace = "BS";  // removed before the caret
inline constexpr const char* kUndoDelete = "DEL";    // removed at or after it

struct UndoEntry {
  std::string cells;
  std::string type;
};

class UndoBuffer {
 public:
  explicit UndoBuffer(const std::string& folder = BufferFolder())
      : file_(folder + kUndoBufferFile) {}

  void PushUndo(std::string_view cells, std::string_view type);
  // Nothing when the stack is empty.
  std::optional<UndoEntry> PopUndo();
  int Count();
  bool IsEmpty() { return Count() == 0; }
  void Delete() { file_.Remove(); }

 private:
  platform::ProfileFile file_;
};

}  // namespace rovo
