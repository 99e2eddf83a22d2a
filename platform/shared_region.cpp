#include "platform/shared_region.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool SharedRegion::OpenFile(const std::string& path, size_t size, bool* created) {
  Close();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  return MapFd(fd, size, created);
}

bool SharedRegion::OpenShared(const std::string& name, size_t size, bool* created) {
  Close();
  int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  return MapFd(fd, size, created);
}

bool SharedRegion::MapFd(int fd, size_t size, bool* created) {
  // Growing happens under the lock so that two first users do not both
  // believe they created the region.
  FileLock lock(fd, FileLock::kExclusive);
  struct stat st;
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  bool grown = static_cast<size_t>(st.st_size) < size;
  if (grown && ftruncate(fd, static_cast<off_t>(size)) != 0) {
    ::close(fd);
    return false;
  }
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) {
    ::close(fd);
    return false;
  }
  data_ = p;
  size_ = size;
  fd_ = fd;
  if (created) *created = grown;
  return true;
}

void SharedRegion::Close() {
  if (data_) munmap(data_, size_);
  if (fd_ >= 0) ::close(fd_);
  data_ = nullptr;
  size_ = 0;
  fd_ = -1;
}

FileLock::FileLock(int fd, Mode mode) : fd_(fd) {
  if (fd_ < 0) return;
  int op = mode == kShared ? LOCK_SH : LOCK_EX;
  while (flock(fd_, op) != 0) {
    if (errno != EINTR) return;
  }
  locked_ = true;
}

FileLock::~FileLock() {
  if (locked_) flock(fd_, LOCK_UN);
}

}  // namespace platform
