#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/descriptor_writes.h"
#include "platform/folder_files.h"
#include "platform/process_paths.h"
#include "platform/safety_copies.h"

namespace platform {
namespace {

constexpr size_t kBufferSize = 1 << 16;

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary files a crashed save of this book left beside it.
void RemoveStaleTempFilesOf(const std::string& target) {
  int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  const std::string prefix = NameOf(target) + kTempMark;
  if (DIR* listing = fdopendir(::dup(dir))) {
    while (dirent* entry = readdir(listing)) {
      std::string_view name = entry->d_name;
      if (!name.starts_with(prefix)) continue;
      auto writer = TempFileWriter(name);
      if (writer && name.size() == prefix.size() + std::to_string(*writer).size() &&
          WriterIsGone(*writer)) {
        ::unlinkat(dir, entry->d_name, 0);
      }
    }
    closedir(listing);
  }
  ::close(dir);
}

}  // namespace

bool CopyFileSynced(const std::string& from, const std::string& to, FileError& error) {
  std::string bytes;
  if (!ReadWholeFile(from, bytes, error)) return false;
  ::unlink(to.c_str());
  int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return false;
  }
  bool ok = WriteAllAt(fd, bytes, 0) && fsync(fd) == 0;
  int err = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    error = FileErrorFromErrno(err);
    ::unlink(to.c_str());
  }
  return ok;
}

SafeFileWriter::~SafeFileWriter() {
  Abandon();
}

bool SafeFileWriter::Fail(int err) {
  if (!failed_) error_ = FileErrorFromErrno(err);
  failed_ = true;
  return false;
}

// A book whose file has other names (hard links), belongs to another user,
// or lies in a folder we may not write is rewritten in place: replacing it
// would split the links, change its owner, or fail.
bool SafeFileWriter::Open(const std::string& target) {
  Abandon();
  target_ = target;
  failed_ = false;
  in_place_ = false;
  error_ = {kNone, 0};
  struct stat existing;
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return Fail(EISDIR);
  // A device or FIFO is never replaced by a file (as root that would take
  // /dev/null away from everyone).
  if (exists && !S_ISREG(existing.st_mode)) return Fail(EPERM);
  RemoveStaleTempFilesOf(target);
  if (exists && (existing.st_nlink > 1 || existing.st_uid != geteuid())) return OpenInPlace();
  temp_path_ = TempFileName(target);
  ::unlink(temp_path_.c_str());  // left by a dead writer that had our pid
  fd_ = ::open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    int err = errno;
    temp_path_.clear();
    if (exists && (err == EACCES || err == EROFS || err == EPERM)) return OpenInPlace();
    return Fail(err);
  }
  // Keep the permissions of the file being replaced; a new file gets the
  // usual ones under the user's umask.
  if (exists) {
    fchmod(fd_, existing.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
  }
  buffer_.reserve(kBufferSize);
  return true;
}

bool SafeFileWriter::OpenInPlace() {
  if (::access(target_.c_str(), W_OK) != 0) return Fail(errno);
  in_place_ = true;
  return true;
}

bool SafeFileWriter::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
  if (failed_) return false;
  if (in_place_) {  // kept whole until the old file has been copied
    try {
      buffer_.append(bytes);
    } catch (const std::bad_alloc&) {
      return Fail(ENOMEM);
    }
    return true;
  }
  if (fd_ < 0) return false;
  if (buffer_.size() + bytes.size() > kBufferSize) {
    if (!Flush()) return false;
    if (bytes.size() >= kBufferSize) {
      buffer_.assign(bytes);
      return Flush();
    }
  }
  buffer_.append(bytes);
  return true;
}

bool SafeFileWriter::Commit(const std::function<void()>& before_replace) {
  if (in_place_ && !failed_) return CommitInPlace(before_replace);
  if (failed_ || fd_ < 0) {
    Abandon();
    return false;
  }
  if (!Flush() || fsync(fd_) != 0) {
    Fail(errno);
    Abandon();
    return false;
  }
  if (::close(fd_) != 0) {
    fd_ = -1;
    Fail(errno);
    Abandon();
    return false;
  }
  fd_ = -1;
  if (before_replace) before_replace();
  if (std::rename(temp_path_.c_str(), target_.c_str()) != 0) {
    Fail(errno);
    Abandon();
    return false;
  }
  temp_path_.clear();
  // Make the rename itself durable.
  int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    ::close(dir);
  }
  return true;
}

bool SafeFileWriter::CommitInPlace(const std::function<void()>& before_replace) {
  if (before_replace) before_replace();
  // The old content is kept (with the name of its file) until the new bytes
  // are on disk; without that copy the file is not touched.
  SafetyCopy kept;
  if (!KeepSafetyCopy(target_, kept, error_)) {
    failed_ = true;
    Abandon();
    return false;
  }
  int fd = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    Fail(errno);
    DropSafetyCopy(kept);  // nothing was rewritten
    Abandon();
    return false;
  }
  bool ok = WriteAllAt(fd, buffer_, 0) && ftruncate(fd, static_cast<off_t>(buffer_.size())) == 0 &&
            fsync(fd) == 0;
  int err = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    Fail(err);
    // The file may be half written: the user is told where the old one is.
    error_.detail = "元の内容は次のファイルに残してあります:\n" + kept.copy;
    Abandon();
    return false;
  }
  DropSafetyCopy(kept);
  buffer_.clear();
  in_place_ = false;
  return true;
}

void SafeFileWriter::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    ::unlink(temp_path_.c_str());
    temp_path_.clear();
  }
  buffer_.clear();
  in_place_ = false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error) {
  bool too_large = false;
  return ReadFileAtMost(path, SIZE_MAX, bytes, error, too_large);
}

namespace {

bool ReadToEnd(int fd, size_t max_bytes, std::string& bytes, FileError& error, bool& too_large) {
  char chunk[kBufferSize];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = FileErrorFromErrno(errno);
      return false;
    }
    if (n == 0) return true;
    if (static_cast<size_t>(n) > max_bytes - bytes.size()) {
      too_large = true;
      error = FileErrorFromErrno(EFBIG);
      bytes.clear();
      bytes.shrink_to_fit();
      return false;
    }
    try {
      bytes.append(chunk, static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
      error = FileErrorFromErrno(ENOMEM);
      return false;
    }
  }
}

}  // namespace

bool ReadFileAtMost(const std::string& path, size_t max_bytes, std::string& bytes, FileError& error,
                    bool& too_large) {
  bytes.clear();
  too_large = false;
  // Not blocking in the open: a FIFO with no writer would hold us there.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return false;
  }
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // A FIFO blocks or never ends, /dev/zero never ends: only files are read.
    error = FileErrorFromErrno(known && S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    ::close(fd);
    return false;
  }
  // The size is a hint only: a file can shrink or grow while it is read.
  try {
    bytes.reserve(std::min(static_cast<size_t>(st.st_size), max_bytes));
  } catch (const std::exception&) {
    error = FileErrorFromErrno(ENOMEM);
    ::close(fd);
    return false;
  }
  const bool ok = ReadToEnd(fd, max_bytes, bytes, error, too_large);
  ::close(fd);
  return ok;
}

bool ReadStreamAtMost(const std::string& path, size_t max_bytes, std::string& bytes,
                      FileError& error, bool& too_large) {
  bytes.clear();
  too_large = false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return false;
  }
  const bool ok = ReadToEnd(fd, max_bytes, bytes, error, too_large);
  ::close(fd);
  return ok;
}

bool RemoveFile(const std::string& path, FileError& error) {
  if (::unlink(path.c_str()) == 0) return true;
  error = FileErrorFromErrno(errno);
  return false;
}

}  // namespace platform
