// The three buffer files that all editor processes of the user share: the
// copy buffer, the undo buffer and the delete buffer, kept by name in one
// folder (the per-user runtime folder).
#pragma once

#include <string>

namespace rovo {

inline constexpr const char* kCopyBufferFile = "__CopyBuf.TMP";
inline constexpr const char* kUndoBufferFile = "__UndoCharBuf.TMP";
inline constexpr const char* kDeleteBufferFile = "__DeleteBuf.TMP";

// The folder of the buffer files; ends in "/".
std::string BufferFolder();

// Deletes the three buffer files (done when the last editor window closes).
void DeleteBufferFiles(const std::string& folder = BufferFolder());

}  // namespace rovo
