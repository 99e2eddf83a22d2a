// A runtime folder on a tmpfs, as a desktop session's XDG_RUNTIME_DIR is:
// the buffer files and the window registry written there cost what they
// cost a user, not what a disk's rename costs. Made after the sandbox, it
// takes the sandbox's place as the runtime folder; without /dev/shm the
// sandbox's stays.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace rovo::bench {

class MemoryRuntimeFolder {
 public:
  MemoryRuntimeFolder() {
    char pattern[] = "/dev/shm/rovo-bench-XXXXXX";
    if (!std::filesystem::is_directory("/dev/shm") || !mkdtemp(pattern)) return;
    path_ = pattern;
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
  }
  ~MemoryRuntimeFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  MemoryRuntimeFolder(const MemoryRuntimeFolder&) = delete;
  MemoryRuntimeFolder& operator=(const MemoryRuntimeFolder&) = delete;

 private:
  std::string path_;
};

}  // namespace rovo::bench
