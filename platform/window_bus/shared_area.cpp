#include "platform/window_bus/shared_area.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/folder_files.h"
#include "platform/notices.h"
#include "platform/process_paths.h"

namespace platform {
namespace {

// The folder's secret part of the names of its areas: random, made once by
// the first process and read by the others, so that no other user can
// guess a name and make the area first.
std::string FolderKey(int dir_fd) {
  const std::string name = "area-key";
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string key;
    if (ReadFileAt(dir_fd, name, key) && key.size() == 32) return key;
    uint8_t random[16];
    if (getrandom(random, sizeof random, 0) != sizeof random) break;
    char hex[33];
    for (size_t i = 0; i < sizeof random; ++i) std::snprintf(hex + 2 * i, 3, "%02x", random[i]);
    // Written whole under another name, then linked: readers never see half.
    std::string temp = TempFileName(name);
    ::unlinkat(dir_fd, temp.c_str(), 0);
    int fd =
        ::openat(dir_fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) break;
    bool written = ::write(fd, hex, 32) == 32;
    ::close(fd);
    if (written && ::linkat(dir_fd, temp.c_str(), dir_fd, name.c_str(), 0) != 0 &&
        errno != EEXIST) {
      written = false;
    }
    ::unlinkat(dir_fd, temp.c_str(), 0);
    if (!written) break;
  }
  return "";
}

std::string AreaName(const std::string& name, int dir_fd) {
  std::string key = dir_fd >= 0 ? FolderKey(dir_fd) : "";
  if (key.empty()) return "";
  return "/rovo-" + std::to_string(getuid()) + "-" + key + "-" + name;
}

}  // namespace

std::string SharedAreaName(const std::string& name, const std::string& folder) {
  int dir_fd = OpenFolderFd(folder);
  std::string area = AreaName(name, dir_fd);
  if (dir_fd >= 0) ::close(dir_fd);
  return area;
}

bool SharedArea::Open(const std::string& name, size_t size, bool* first,
                      const std::string& folder) {
  Close();
  // The key and both lock files are reached through the one descriptor of
  // the folder checked as ours, never through its path again.
  int dir_fd = OpenFolderFd(folder);
  shm_name_ = AreaName(name, dir_fd);
  if (!shm_name_.empty()) {
    lock_fd_ = OpenOrMakeFileAt(dir_fd, name + ".lock");
    users_fd_ = OpenOrMakeFileAt(dir_fd, name + ".users");
  }
  if (dir_fd >= 0) ::close(dir_fd);
  if (shm_name_.empty()) return false;
  if (lock_fd_ < 0 || users_fd_ < 0) {
    Close();
    return false;
  }
  FileLock lock(lock_fd_, FileLock::kExclusive);
  // Holders keep a shared lock on the users file, and the kernel drops it
  // when a holder dies: getting it exclusively means nobody else is here.
  bool alone = flock(users_fd_, LOCK_EX | LOCK_NB) == 0;
  if (!region_.OpenShared(shm_name_, size) || flock(users_fd_, LOCK_SH) != 0) {
    if (errno == EACCES) AddNotice(kUnsharedNotice);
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
