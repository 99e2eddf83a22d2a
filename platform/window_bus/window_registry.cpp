#include "platform/window_bus/window_registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "platform/process_paths.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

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

bool PutFile(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".new" + std::to_string(getpid());
  FILE* f = std::fopen(temp.c_str(), "wbe");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

template <class T>
bool TakeNumber(std::string_view& s, T& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data() + s.size() || *end != ' ') return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()) + 1);
  return true;
}

}  // namespace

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
  size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  info.window_class = text.substr(0, end);
  info.title = text.substr(end + 1);
  return info;
}

WindowRegistry::WindowRegistry(std::string folder) : folder_(std::move(folder)) {
  MakeFolders(folder_, 0700);
}

WindowRegistry::~WindowRegistry() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

std::string WindowRegistry::EntryPath(WindowId id) const {
  return folder_ + std::to_string(id) + ".win";
}

std::string WindowRegistry::SocketPath(WindowId id) const {
  return folder_ + std::to_string(id) + ".sock";
}

int WindowRegistry::LockFd() {
  if (lock_fd_ < 0) {
    lock_fd_ = ::open((folder_ + "registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
  std::string path = folder_ + "next-id", text;
  FileError ignored;
  WindowId id = 0;
  if (ReadWholeFile(path, text, ignored))
    std::from_chars(text.data(), text.data() + text.size(), id);
  if (id == 0) id = 1;
  return PutFile(path, std::to_string(id + 1 == 0 ? 1 : id + 1)) ? id : 0;
}

bool WindowRegistry::Write(const WindowInfo& info) {
  ScopedFlock lock(LockFd());
  return PutFile(EntryPath(info.id), FormatWindowEntry(info));
}

std::optional<WindowInfo> WindowRegistry::Read(WindowId id) const {
  std::string text;
  FileError ignored;
  if (!ReadWholeFile(EntryPath(id), text, ignored)) return std::nullopt;
  return ParseWindowEntry(id, text);
}

bool WindowRegistry::Update(WindowId id, const std::function<void(WindowInfo&)>& change) {
  ScopedFlock lock(LockFd());
  auto info = Read(id);
  if (!info) return false;
  change(*info);
  return PutFile(EntryPath(id), FormatWindowEntry(*info));
}

std::vector<WindowInfo> WindowRegistry::List() {
  std::vector<WindowInfo> windows;
  DIR* dir = opendir(folder_.c_str());
  if (!dir) return windows;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name.size() < 5 || name.substr(name.size() - 4) != ".win") continue;
    WindowId id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size() - 4, id);
    if (ec != std::errc() || end != name.data() + name.size() - 4) continue;
    auto info = Read(id);
    if (!info) continue;
    if (IsRunning(info->process)) {
      windows.push_back(std::move(*info));
    } else {
      Remove(id);
    }
  }
  closedir(dir);
  return windows;
}

void WindowRegistry::Remove(WindowId id) {
  ::unlink(EntryPath(id).c_str());
  ::unlink(SocketPath(id).c_str());
}

}  // namespace platform
