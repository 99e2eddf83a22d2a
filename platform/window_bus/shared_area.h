// A named area of shared memory that lives while any process of the user
// holds it open. The first holder gets it zeroed (even when a crashed session
// left it behind); the last to close removes it. Every access runs under a
// per-user lock. Names are private to the runtime folder, so two folders
// (two users, or two tests) never share an area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/shared_region.h"

namespace platform {

class SharedArea {
 public:
  SharedArea() = default;
  ~SharedArea() { Close(); }
  SharedArea(const SharedArea&) = delete;
  SharedArea& operator=(const SharedArea&) = delete;

  // `first` tells whether no other process held the area: then it is all
  // zero and the caller initialises it.
  bool Open(const std::string& name, size_t size, bool* first, const std::string& folder);
  // Runs f(bytes) under the lock; false when the area is not open.
  template <class F>
  bool With(F&& f) {
    if (!region_.is_open()) return false;
    FileLock lock(lock_fd_, FileLock::kExclusive);
    f(static_cast<uint8_t*>(region_.data()));
    return true;
  }
  // True when this was the last holder and the area was removed.
  bool Close();

  bool is_open() const { return region_.is_open(); }
  const std::string& shm_name() const { return shm_name_; }

 private:
  SharedRegion region_;
  std::string shm_name_;
  int lock_fd_ = -1;
  int users_fd_ = -1;  // held with a shared lock while open
};

// The POSIX shared memory name of area `name` for the runtime folder.
std::string SharedAreaName(const std::string& name, const std::string& folder);

}  // namespace platform
