/*
 * Keeps the windows of several processes as small text files in one folder, reached through a
 * directory descriptor held for the registry's life. NewId, Write, Update and Prune take turns
 * through a lock on registry.lock, while Read and List go without it. List keeps an entry only if
 * IsRunning confirms its process and removes it otherwise, so looking also cleans up. The counter
 * file next-id supplies the ids, which name both the entry and the socket.
 */
#include "platform/window_bus/window_registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/folder_files.h"
#include "platform/process_paths.h"

namespace platform {
namespace {

// Holds the registry lock for a scope; with a negative descriptor it does nothing. Scopes on one
// descriptor must not nest: flock would grant the inner one at once, and its end would release the
// outer lock.
class ScopedFlock {
 public:
  explicit ScopedFlock(int fd) : fd_(fd) {
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~ScopedFlock() {
    if (fd_ >= 0) flock(fd_, LOCK_UN);
  }

 private:
  int fd_;
};

// Takes a number and the one blank that must follow it off the front of `s`; on failure `s` is
// left as it was.
template <class T>
bool TakeNumber(std::string_view& s, T& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data() + s.size() || *end != ' ') return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()) + 1);
  return true;
}

}  // namespace

// The blank before the first newline is needed: TakeNumber accepts the activation only with a
// blank after it.
std::string FormatWindowEntry(const WindowInfo& info) {
  return std::to_string(info.process.pid) + " " + std::to_string(info.process.start_time) + " " +
         std::to_string(info.activation) + " \n" + info.window_class + "\n" + info.title;
}

std::optional<WindowInfo> ParseWindowEntry(WindowId id, std::string_view text) {
  WindowInfo info;
  info.id = id;
  if (!TakeNumber(text, info.process.pid) || !TakeNumber(text, info.process.start_time) ||
      !TakeNumber(text, info.activation) || text.empty() || text[0] != '\n') {
    return std::nullopt;
  }
  text.remove_prefix(1);
  // "12 345 6 \nEdit\nNotes" gives the class "Edit" and the title "Notes". The title takes all the
  // rest, so it may hold newlines itself.
  size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  info.window_class = text.substr(0, end);
  info.title = text.substr(end + 1);
  return info;
}

WindowRegistry::WindowRegistry(std::string folder) : folder_(std::move(folder)) {
  // The folder is opened once without following links, and every later
  // operation goes through that descriptor, so swapping the folder under a
  // running program leads nowhere.
  std::string path = folder_;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // "/run/x/bus/" splits into "/run/x" and "bus", "/bus" into "/" and "bus", and a bare "bus" gets
  // "." as its parent.
  size_t slash = path.rfind('/');
  std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  MakeFolders(parent + "/", 0700);
  int parent_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent_fd >= 0) {
    dir_fd_ = OpenPrivateFolder(parent_fd, name.c_str());
    ::close(parent_fd);
  }
  // Socket addresses hold at most 107 bytes: reach the folder through the
  // descriptor, whose name is short whatever the folder's path.
  if (dir_fd_ >= 0) {
    std::string through = "/proc/self/fd/" + std::to_string(dir_fd_);
    struct stat a, b;
    // Equal inode and device numbers show that /proc is there and that this path leads to the very
    // folder held open.
    if (::stat(through.c_str(), &a) == 0 && fstat(dir_fd_, &b) == 0 && a.st_ino == b.st_ino &&
        a.st_dev == b.st_dev) {
      socket_folder_ = through + "/";
    }
  }
  // SocketPath appends the file name directly, so `folder` must end in a slash for this fallback.
  if (socket_folder_.empty()) socket_folder_ = folder_;
}

WindowRegistry::~WindowRegistry() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  if (dir_fd_ >= 0) ::close(dir_fd_);
}

std::string WindowRegistry::EntryName(WindowId id) {
  return std::to_string(id) + ".win";
}

std::string WindowRegistry::SocketName(WindowId id) {
  return std::to_string(id) + ".sock";
}

std::string WindowRegistry::SocketPath(WindowId id) const {
  return socket_folder_ + SocketName(id);
}

int WindowRegistry::LockFd() {
  if (lock_fd_ < 0 && dir_fd_ >= 0) {
    lock_fd_ = ::openat(dir_fd_, "registry.lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  return lock_fd_;
}

uint64_t WindowRegistry::Now() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

WindowId WindowRegistry::NewId() {
  ScopedFlock lock(LockFd());
  std::string text;
  WindowId id = 0;
  if (ReadFileAt(dir_fd_, "next-id", text))
    std::from_chars(text.data(), text.data() + text.size(), id);
  // A missing or unreadable counter leaves 0, and numbering starts at 1. A stored 7 is handed out
  // as 7 and leaves 8 behind; after the largest id comes 1, since 0 means no window and here also
  // reports that the counter could not be saved.
  if (id == 0) id = 1;
  return PutFileAt(dir_fd_, "next-id", std::to_string(id + 1 == 0 ? 1 : id + 1)) ? id : 0;
}

bool WindowRegistry::Write(const WindowInfo& info) {
  ScopedFlock lock(LockFd());
  return PutFileAt(dir_fd_, EntryName(info.id), FormatWindowEntry(info));
}

std::optional<WindowInfo> WindowRegistry::Read(WindowId id) const {
  std::string text;
  if (!ReadFileAt(dir_fd_, EntryName(id), text)) return std::nullopt;
  return ParseWindowEntry(id, text);
}

bool WindowRegistry::Update(WindowId id, const std::function<void(WindowInfo&)>& change) {
  ScopedFlock lock(LockFd());
  // Read inside the lock, so a title and an activation changed at the same time by two processes
  // both survive. `change` must not call Write or Update, which would end the lock early.
  auto info = Read(id);
  if (!info) return false;
  change(*info);
  return PutFileAt(dir_fd_, EntryName(id), FormatWindowEntry(*info));
}

std::vector<std::string> WindowRegistry::Names() const {
  std::vector<std::string> names;
  // Opening "." gives a descriptor with a read position of its own, which closedir may close while
  // dir_fd_ stays open.
  int fd = dir_fd_ >= 0 ? ::openat(dir_fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
  if (!dir) {
    if (fd >= 0) ::close(fd);
    return names;
  }
  while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return names;
}

std::vector<WindowInfo> WindowRegistry::List() {
  std::vector<WindowInfo> windows;
  for (const std::string& name : Names()) {
    std::string_view view = name;
    if (view.size() < 5 || view.substr(view.size() - 4) != ".win") continue;
    WindowId id = 0;
    auto [end, ec] = std::from_chars(view.data(), view.data() + view.size() - 4, id);
    // The whole stem must be a number: "12.win" passes, "12a.win" does not.
    if (ec != std::errc() || end != view.data() + view.size() - 4) continue;
    auto info = Read(id);
    // An entry that cannot be read or parsed is passed over, not removed.
    if (!info) continue;
    if (IsRunning(info->process)) {
      windows.push_back(std::move(*info));
    } else {
      Remove(id);
    }
  }
  return windows;
}

void WindowRegistry::Prune() {
  ScopedFlock lock(LockFd());
  List();  // removes the entries and sockets of dead windows
  // Listed again, as List may just have removed some. Register writes the entry before it binds,
  // and Write waits for the lock held here, so a new window's socket is not mistaken for an
  // orphan.
  std::vector<std::string> names = Names();
  auto has = [&](const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  for (const std::string& name : names) {
    std::string_view view = name;
    // For "7.sock" this looks for "7.win".
    bool orphan_socket = view.size() > 5 && view.substr(view.size() - 5) == ".sock" &&
                         !has(std::string(view.substr(0, view.size() - 5)) + ".win");
    auto writer = TempFileWriter(view);
    if (orphan_socket || (writer && WriterIsGone(*writer))) ::unlinkat(dir_fd_, name.c_str(), 0);
  }
}

// The entry goes first: if only that step happens, the socket left over is an orphan that Prune
// clears.
void WindowRegistry::Remove(WindowId id) {
  ::unlinkat(dir_fd_, EntryName(id).c_str(), 0);
  ::unlinkat(dir_fd_, SocketName(id).c_str(), 0);
}

}  // namespace platform
