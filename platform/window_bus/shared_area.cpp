#include "platform/window_bus/shared_area.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

int OpenLockFile(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

std::string SharedAreaName(const std::string& name, const std::string& folder) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(folder)));
  return "/rovo-" + std::to_string(getuid()) + "-" + hash + "-" + name;
}

bool SharedArea::Open(const std::string& name, size_t size, bool* first,
                      const std::string& folder) {
  Close();
  shm_name_ = SharedAreaName(name, folder);
  lock_fd_ = OpenLockFile(folder + name + ".lock");
  users_fd_ = OpenLockFile(folder + name + ".users");
  if (lock_fd_ < 0 || users_fd_ < 0) {
    Close();
    return false;
  }
  FileLock lock(lock_fd_, FileLock::kExclusive);
  // Holders keep a shared lock on the users file, and the kernel drops it
  // when a holder dies: getting it exclusively means nobody else is here.
  bool alone = flock(users_fd_, LOCK_EX | LOCK_NB) == 0;
  if (!region_.OpenShared(shm_name_, size) || flock(users_fd_, LOCK_SH) != 0) {
    ::close(users_fd_);
    users_fd_ = -1;
    region_.Close();
    return false;
  }
  if (alone) std::memset(region_.data(), 0, size);
  if (first) *first = alone;
  return true;
}

bool SharedArea::Close() {
  bool removed = false;
  if (lock_fd_ >= 0) {
    FileLock lock(lock_fd_, FileLock::kExclusive);
    if (region_.is_open() && users_fd_ >= 0 && flock(users_fd_, LOCK_EX | LOCK_NB) == 0) {
      removed = shm_unlink(shm_name_.c_str()) == 0;
    }
    region_.Close();
    if (users_fd_ >= 0) ::close(users_fd_);
    users_fd_ = -1;
  }
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
  return removed;
}

}  // namespace platform
