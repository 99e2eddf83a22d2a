#include "platform/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/descriptor_writes.h"

namespace platform {
namespace {

bool ReadAll(int fd, std::string& bytes) {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(chunk, static_cast<size_t>(n));
  }
}

bool IsNumber(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool PutFileAt(int dir_fd, const std::string& name, const std::string& bytes) {
  std::string temp = TempFileName(name);
  ::unlinkat(dir_fd, temp.c_str(), 0);  // left by a dead writer that had our pid
  int fd =
      ::openat(dir_fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  // The file is closed even after a failed write, and a failing close counts too, since some write
  // errors show up only then.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::renameat(dir_fd, temp.c_str(), dir_fd, name.c_str()) == 0) return true;
  ::unlinkat(dir_fd, temp.c_str(), 0);
  return false;
}

bool ReadFileAt(int dir_fd, const std::string& name, std::string& bytes) {
  bytes.clear();
  int fd = ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ReadAll(fd, bytes);
  ::close(fd);
  return ok;
}

int OpenOrMakeFileAt(int dir_fd, const std::string& name) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::openat(dir_fd, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
      fd = ::openat(dir_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      // Going round again opens the file the other process made; after three rounds it gives up.
      if (fd < 0 && errno == EEXIST) continue;  // made by another process meanwhile
    }
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  return -1;
}

std::string TempFileName(const std::string& name) {
  return name + kTempMark + std::to_string(OwnPid());
}

std::optional<pid_t> TempFileWriter(std::string_view name) {
  // The last mark counts, as the name itself may contain one: a.new.new12 gives 12.
  size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view digits = name.substr(mark + std::strlen(kTempMark));
  // Nine digits at most keep the number within a 32-bit pid.
  if (!IsNumber(digits) || digits.size() > 9) return std::nullopt;
  pid_t pid = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return pid;
}

pid_t OwnPid() {
  return getpid();
}

bool WriterIsGone(pid_t pid) {
  // Signal 0 only tests for the process. Failing with another error than ESRCH, such as EPERM,
  // means that it still exists. Zero and negative values are caught first, as kill would take them
  // for process groups.
  return pid <= 0 || (kill(pid, 0) != 0 && errno == ESRCH);
}

void RemoveStaleTempFiles(int dir_fd) {
  // The folder is opened anew because closedir closes the descriptor it reads from, and the
  // caller's must stay open.
  int fd = dir_fd >= 0 ? ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
  if (!dir) {
    // fdopendir takes over the descriptor only when it succeeds.
    if (fd >= 0) ::close(fd);
    return;
  }
  while (dirent* entry = readdir(dir)) {
    auto writer = TempFileWriter(entry->d_name);
    if (writer && WriterIsGone(*writer)) ::unlinkat(dir_fd, entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace platform
