// A private home for one test: its own configuration and runtime folders, so
// the settings store starts from its defaults and no test sees another's
// buffers or shared areas.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "selvane.h"

namespace rovo::testing {

class Sandbox {
 public:
  Sandbox() {
    char pattern[] = "/tmp/rovo-test-XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ + "/config");
    std::filesystem::create_directories(root_ + "/runtime");
    std::filesystem::permissions(root_ + "/runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(root_ + "/files");
    setenv("XDG_CACHE_HOME", (root_ + "/cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (root_ + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ + "/runtime").c_str(), 1);
    SelvaneTerminate();  // reopen the store from the new folder on next use
    SelvaneInitialize("/usr/bin/rovo");
  }
  ~Sandbox() {
    SelvaneTerminate();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::string& root() const { return root_; }
  // A path for a test file: <root>/files/<name>.
  std::string File(const std::string& name) const { return root_ + "/files/" + name; }

 private:
  std::string root_;
};

}  // namespace rovo::testing
