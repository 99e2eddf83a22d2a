#include "platform/held_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/descriptor_writes.h"

namespace platform {
namespace {

// Takes the shared lock, unless the file was removed before we had it (a
// clean-up that saw it unheld): then the descriptor is closed and false.
bool TakeSharedLock(int fd) {
  struct stat st;
  if (::flock(fd, LOCK_SH) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
    ::close(fd);
    return false;
  }
  return true;
}

char g_remove_at_end[4096];

void RemoveAndEnd(int signal) {
  ::unlink(g_remove_at_end);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

std::optional<HeldFile> HeldFile::Create(const std::string& folder, const std::string& stem,
                                         const std::string& extension) {
  for (int n = 1; n < 10000; ++n) {
    const std::string path =
        folder + stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + extension;
    // No O_CLOEXEC: the printing program inherits the descriptor, and with it the lock.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (TakeSharedLock(fd)) return HeldFile(fd, path);
    --n;  // removed under us: the name is free again
  }
  return std::nullopt;
}

HeldFile::~HeldFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool HeldFile::Write(std::string_view bytes) {
  return fd_ >= 0 && WriteAll(fd_, bytes);
}

std::optional<HeldFile> HeldFile::Hold(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || !TakeSharedLock(fd)) return std::nullopt;
  return HeldFile(fd, path);
}

void RemoveUnheldFiles(const std::string& folder, const std::string& prefix) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  if (DIR* listing = fdopendir(::dup(dir))) {
    while (dirent* entry = readdir(listing)) {
      if (!std::string_view(entry->d_name).starts_with(prefix)) continue;
      const int fd = ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat st;
      // Removed while the exclusive lock is ours: a holder that comes later
      // finds the file gone and makes another.
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlinkat(dir, entry->d_name, 0);
      }
      ::close(fd);
    }
    closedir(listing);
  }
  ::close(dir);
}

}  // namespace platform

namespace platform {

void RemoveFileOnEndSignals(const std::string& path) {
  if (path.size() >= sizeof g_remove_at_end) return;
  std::memcpy(g_remove_at_end, path.c_str(), path.size() + 1);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::signal(signal, RemoveAndEnd);
}

}  // namespace platform
