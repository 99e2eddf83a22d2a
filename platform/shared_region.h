// A region of memory shared by the user's processes: a file (or POSIX shared
// memory object) mapped into each of them, with a lock between processes.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class SharedRegion {
 public:
  SharedRegion() = default;
  ~SharedRegion() { Close(); }
  SharedRegion(const SharedRegion&) = delete;
  SharedRegion& operator=(const SharedRegion&) = delete;

  // Opens or creates the file at `path` (mode 0600, not through a link) and
  // maps `size` bytes of it; a shorter file is grown with zero bytes. The
  // disk space is reserved first, so a full disk fails here (errno set)
  // instead of in a later write. `created` tells whether the file was new or
  // shorter than `size`.
  bool OpenFile(const std::string& path, size_t size, bool* created = nullptr);
  // The same for a POSIX shared memory object named `name` ("/..."), except
  // that an existing object is used only when this user owns it, its mode is
  // 0600 and its size is `size` (fails with EACCES otherwise).
  bool OpenShared(const std::string& name, size_t size, bool* created = nullptr);
  void Close();

  bool is_open() const { return data_ != nullptr; }
  void* data() const { return data_; }
  size_t size() const { return size_; }
  int fd() const { return fd_; }

 private:
  bool MapFd(int fd, size_t size, bool* created, bool adopted);
  int MapLocked(int fd, size_t size, bool* created, bool adopted);  // an errno, 0 when mapped

  void* data_ = nullptr;
  size_t size_ = 0;
  int fd_ = -1;
};

// An advisory lock (flock) on an open file, held for the object's lifetime.
class FileLock {
 public:
  enum Mode { kShared, kExclusive };
  FileLock(int fd, Mode mode);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

}  // namespace platform
