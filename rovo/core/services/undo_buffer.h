// The undo buffer: a stack of deleted cells with the side they were removed
// from, so that they can be put back. Its file is laid out as a stack
// (stack_file.h): a push appends one entry and commits its count, whatever
// the number of entries before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rovo/core/services/buffer_files.h"
#include "rovo/core/services/stack_file.h"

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
      : file_(folder, kUndoBufferFile, stack_file_layout::UndoBufferShape()) {}

  void PushUndo(std::string_view cells, std::string_view type) {
    file_.Push(std::string(type), {std::string(cells)});
  }
  // Nothing when the stack is empty.
  std::optional<UndoEntry> PopUndo();
  int Count() { return file_.Counts().second; }
  bool IsEmpty() { return Count() == 0; }
  void Delete() { file_.Remove(); }

 private:
  StackFile file_;
};

}  // namespace rovo
