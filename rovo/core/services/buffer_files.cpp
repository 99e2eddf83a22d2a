/*
 * Resolves the folder of the shared buffer files and deletes all three there, appending each name
 * directly to the folder.
 */
#include "rovo/core/services/buffer_files.h"

#include "platform/process_paths.h"
#include "platform/profile_file.h"

namespace rovo {

std::string BufferFolder() {
  return platform::RuntimeFolder();
}

void DeleteBufferFiles(const std::string& folder) {
  for (const char* name : {kCopyBufferFile, kUndoBufferFile, kDeleteBufferFile}) {
    platform::ProfileFile(folder + name).Remove();
  }
}

}  // namespace rovo
