#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr size_t kBufferSize = 1 << 16;

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

SafeFileWriter::~SafeFileWriter() {
  Abandon();
}

bool SafeFileWriter::Fail(int err) {
  if (!failed_) error_ = FileErrorFromErrno(err);
  failed_ = true;
  return false;
}

bool SafeFileWriter::Open(const std::string& target) {
  Abandon();
  target_ = target;
  failed_ = false;
  error_ = {kNone, 0};
  struct stat existing;
  if (stat(target.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return Fail(EISDIR);
  std::string pattern = target + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) return Fail(errno);
  temp_path_ = name.data();
  // Keep the permissions of the file being replaced; a new file gets the
  // usual ones under the user's umask.
  struct stat st;
  if (stat(target.c_str(), &st) == 0) {
    fchmod(fd_, st.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
  }
  buffer_.reserve(kBufferSize);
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
  if (failed_ || fd_ < 0) return false;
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
}

bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return false;
  }
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<size_t>(st.st_size));
  char chunk[kBufferSize];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = FileErrorFromErrno(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace platform
