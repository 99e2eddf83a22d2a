#include "platform/process_paths.h"

#include "platform/folder_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace platform {

std::string ProgramPath() {
  char buffer[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  return std::string(buffer, static_cast<size_t>(n));
}

std::string HomeVariable() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

std::string HomeFolder() {
  if (std::string home = HomeVariable(); !home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

bool MakeFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  // Starting at size - 2 skips a trailing slash: for "/a/b/" the search begins at index 3 and
  // finds index 2, so the parent is "/a".
  size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
  if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash), mode);
  // EEXIST is accepted because another process may have made the folder since the stat above.
  return mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string ResolvedPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string resolved = real;
  free(real);
  return resolved;
}

namespace {

// "<$variable or ~/fallback>/rovo/", made private when missing.
std::string XdgFolder(const char* variable, const char* fallback) {
  std::string base;
  if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') {
    base = xdg;
  } else {
    base = HomeFolder() + fallback;
  }
  std::string folder = base + "/rovo/";
  MakeFolders(folder, 0700);
  return folder;
}

}  // namespace

std::string ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string CacheFolder() {
  return XdgFolder("XDG_CACHE_HOME", "/.cache");
}

std::string StateFolder() {
  return XdgFolder("XDG_STATE_HOME", "/.local/state");
}

std::string CurrentFolder() {
  char* cwd = getcwd(nullptr, 0);
  std::string folder = cwd ? cwd : "/";
  free(cwd);
  return folder;
}

std::string MountTable() {
  std::ifstream file("/proc/self/mounts");
  std::stringstream table;
  table << file.rdbuf();
  return table.str();
}

int OpenPrivateFolder(int parent_fd, const char* name) {
  // The result is ignored because the folder may well exist already; the open and the checks on
  // its descriptor decide.
  mkdirat(parent_fd, name, 0700);
  int fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid() ||
      ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

namespace {

// A folder only this user can change: owned by the user and closed to
// others (`strict`: 0700; else not writable by others). Opened without
// following a link when `no_link`.
int OpenOwnFolder(const std::string& path, bool no_link, bool strict) {
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (no_link ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return -1;
  struct stat st;
  // These are the mode bits that must be clear: strict refuses 0750 because of its group bits,
  // while the looser mask accepts 0755 and refuses 0775.
  mode_t closed = strict ? 077 : 022;
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & closed) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The path and descriptor of the last runtime folder opened; both change together under the mutex,
// and the descriptor is owned here.
struct Pinned {
  std::mutex mutex;
  std::string path;
  int fd = -1;
};

Pinned& PinnedFolder() {
  static Pinned pinned;
  return pinned;
}

bool SameFile(int a, int b) {
  struct stat sa, sb;
  return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Opens the private runtime folder; its path in `path`.
int OpenRuntimeFolder(std::string& path) {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/') {
    // With a trailing slash the kernel would follow a link in the last component despite
    // O_NOFOLLOW, so slashes are cut off first; a lone "/" is kept.
    std::string base = xdg;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    int base_fd = OpenOwnFolder(base, true, true);
    if (base_fd >= 0) {
      int fd = OpenPrivateFolder(base_fd, "rovo");
      ::close(base_fd);
      if (fd >= 0) {
        path = base + "/rovo/";
        return fd;
      }
    }
  }
  std::string cache = CacheFolder();
  if (int cache_fd = OpenOwnFolder(cache, true, false); cache_fd >= 0) {
    int fd = OpenPrivateFolder(cache_fd, "run");
    ::close(cache_fd);
    if (fd >= 0) {
      path = cache + "run/";
      return fd;
    }
  }
  // No folder of the user's own: a fresh private one, shared with nobody.
  static std::string alone = [] {
    // mkdtemp fills in the pattern in place and makes the folder with mode 0700. This runs once
    // per process, so later calls come back to the same folder.
    char pattern[] = "/tmp/rovo-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? std::string(made) + "/" : std::string();
  }();
  if (alone.empty()) return -1;
  path = alone;
  return OpenOwnFolder(alone.substr(0, alone.size() - 1), true, true);
}

}  // namespace

std::string RuntimeFolder() {
  Pinned& pinned = PinnedFolder();
  std::lock_guard<std::mutex> lock(pinned.mutex);
  // Opened afresh each time, so that a folder changed under a running
  // editor is checked again rather than trusted from the start.
  std::string path;
  int fd = OpenRuntimeFolder(path);
  if (fd < 0) return "/nonexistent/";  // every use then fails as a file error
  // The same folder again: the new descriptor is dropped and the pinned one kept, so its number
  // does not change between calls.
  if (pinned.fd >= 0 && pinned.path == path && SameFile(pinned.fd, fd)) {
    ::close(fd);
    return path;
  }
  if (pinned.fd >= 0) ::close(pinned.fd);
  pinned.fd = fd;
  pinned.path = path;
  // The first look at a folder in this process clears what crashed writers
  // left in it.
  RemoveStaleTempFiles(fd);
  return path;
}

// Lends the pinned descriptor: the caller must not close it, and RuntimeFolder() closes it when it
// pins a different folder.
int RuntimeFolderFd() {
  Pinned& pinned = PinnedFolder();
  std::lock_guard<std::mutex> lock(pinned.mutex);
  return pinned.fd;
}

int OpenFolderFd(const std::string& folder) {
  // RuntimeFolder() takes the same non-recursive mutex, so it must be called before the lock
  // below. The pinned path is then compared again, as another thread may have pinned a different
  // folder in between.
  if (!folder.empty() && folder == RuntimeFolder()) {
    Pinned& pinned = PinnedFolder();
    std::lock_guard<std::mutex> lock(pinned.mutex);
    if (pinned.fd >= 0 && pinned.path == folder) return ::fcntl(pinned.fd, F_DUPFD_CLOEXEC, 0);
  }
  return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace platform
