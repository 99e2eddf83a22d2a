#include "platform/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/descriptor_writes.h"
#include "platform/folder_files.h"
#include "platform/process_paths.h"

namespace platform {
namespace {

void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

LockedFile::LockedFile(const std::string& folder, std::string name) : name_(std::move(name)) {
  dir_ = OpenFolderFd(folder);
  if (dir_ < 0) {
    Fail(FileErrorFromErrno(errno));
    return;
  }
  lock_ = OpenOrMakeFileAt(dir_, name_ + ".lock");
  while (lock_ >= 0 && flock(lock_, LOCK_EX) != 0 && errno == EINTR) {
  }
  Open();
}

LockedFile::~LockedFile() {
  Close(fd_);
  Close(lock_);  // releases the lock
  Close(dir_);
}

// Non-blocking, so that a FIFO put in the file's place cannot hang us.
bool LockedFile::Open() {
  Close(fd_);
  fd_ = ::openat(dir_, name_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return Fail(FileErrorFromErrno(errno));
  struct stat st;
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    Close(fd_);
    return Fail(FileErrorFromErrno(EACCES));
  }
  return true;
}

bool LockedFile::Fail(FileError error) {
  error_ = error;
  return false;
}

uint64_t LockedFile::Size() const {
  struct stat st;
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

bool LockedFile::ReadAt(uint64_t at, size_t size, std::string& bytes) {
  bytes.resize(size);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd_, bytes.data() + done, size - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(FileErrorFromErrno(errno));
    if (n == 0) return Fail({kEndOfFile, 0});
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string LockedFile::ReadAll() {
  std::string bytes;
  if (fd_ < 0 || !ReadAt(0, Size(), bytes)) bytes.clear();
  return bytes;
}

bool LockedFile::WriteAt(uint64_t at, std::string_view bytes) {
  errno = 0;
  if (WriteAllAt(fd_, bytes, at)) return true;
  // A write that took nothing without saying why is a full disk.
  return Fail(FileErrorFromErrno(errno != 0 ? errno : ENOSPC));
}

bool LockedFile::Truncate(uint64_t size) {
  return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 || Fail(FileErrorFromErrno(errno));
}

bool LockedFile::Replace(const std::string& bytes) {
  if (dir_ < 0) return false;
  if (!PutFileAt(dir_, name_, bytes)) return Fail({kGeneric, 0});
  return Open();
}

bool LockedFile::Remove() {
  if (dir_ < 0) return false;
  if (::unlinkat(dir_, name_.c_str(), 0) != 0 && errno != ENOENT) {
    return Fail(FileErrorFromErrno(errno));
  }
  Close(fd_);
  return true;
}

}  // namespace platform
