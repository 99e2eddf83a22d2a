// A folder of its own for one test, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace hintora::testing {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/hintora-test-XXXXXX";
    root_ = mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing a filesystem error from the
    // destructor.
    std::filesystem::remove_all(root_, ignored);
  }
  // A copy would remove the same folder a second time, perhaps while still in use.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return root_ + "/" + name; }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

}  // namespace hintora::testing
