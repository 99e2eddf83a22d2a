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
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  return MapFd(fd, size, created, false);
}

bool SharedRegion::OpenShared(const std::string& name, size_t size, bool* created) {
  Close();
  int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) {
    fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) return false;
    return MapFd(fd, size, created, true);
  }
  if (fd < 0) return false;
  return MapFd(fd, size, created, false);
}

bool SharedRegion::MapFd(int fd, size_t size, bool* created, bool adopted) {
  int err = MapLocked(fd, size, created, adopted);
  if (err == 0) return true;
  ::close(fd);
  errno = err;
  return false;
}

int SharedRegion::MapLocked(int fd, size_t size, bool* created, bool adopted) {
  // Growing happens under the lock so that two first users do not both
  // believe they created the region.
  FileLock lock(fd, FileLock::kExclusive);
  struct stat st;
  if (fstat(fd, &st) != 0) return errno;
  const size_t had = static_cast<size_t>(st.st_size);
  // An area found already made is used only when it is this user's, closed
  // to others and of the exact size: another user could otherwise read it,
  // or shrink it under us so that the next access dies of SIGBUS. Size 0 is
  // an area whose maker died before sizing it.
  if (adopted && (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 07777) != 0600 ||
                  (had != size && had != 0))) {
    return EACCES;
  }
  // The space is reserved, not only the size set: writing through a mapping
  // into a hole on a full disk ends the process with SIGBUS.
  if (had < size || !adopted) {
    if (int err = posix_fallocate(fd, 0, static_cast<off_t>(size)); err != 0) return err;
  }
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (p == MAP_FAILED) return errno;
  data_ = p;
  size_ = size;
  fd_ = fd;
  if (created) *created = had < size;
  return 0;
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
