// The registry of the bus: one small file per top-level window in the bus
// folder, "<id>.win", beside the window's socket "<id>.sock". Entries are
// replaced by rename, so readers need no lock; changes take the registry
// lock so that two writers never lose each other's change. The folder is
// private (mode 0700) and reached only through a descriptor opened without
// following links; entries and sockets are closed to others (0600).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_bus/process_identity.h"
#include "platform/window_bus/window_message.h"

namespace platform {

struct WindowInfo {
  WindowId id = 0;
  ProcessIdentity process;
  uint64_t activation = 0;  // larger is more recent
  std::string window_class;
  std::string title;  // Shift-JIS, like every text that other programs read
};

std::string FormatWindowEntry(const WindowInfo& info);
std::optional<WindowInfo> ParseWindowEntry(WindowId id, std::string_view text);

class WindowRegistry {
 public:
  explicit WindowRegistry(std::string folder);  // created with mode 0700
  ~WindowRegistry();
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  const std::string& folder() const { return folder_; }
  // Short whatever the folder's path (reached through the descriptor).
  std::string SocketPath(WindowId id) const;
  static std::string SocketName(WindowId id);
  int folder_fd() const { return dir_fd_; }

  // A fresh id, never 0 and not reused while the folder lives.
  WindowId NewId();
  bool Write(const WindowInfo& info);
  std::optional<WindowInfo> Read(WindowId id) const;
  // Reads, changes and writes one entry under the lock; false when missing.
  bool Update(WindowId id, const std::function<void(WindowInfo&)>& change);
  // All entries of running processes; entries left by dead ones are removed.
  std::vector<WindowInfo> List();
  void Remove(WindowId id);
  // Removes what dead windows left: entries, sockets with no entry, and the
  // half-written files of writers that are gone.
  void Prune();

  // A value that grows with each call, across processes (the clock).
  static uint64_t Now();

 private:
  static std::string EntryName(WindowId id);
  std::vector<std::string> Names() const;
  int LockFd();

  std::string folder_;
  std::string socket_folder_;
  int dir_fd_ = -1;
  int lock_fd_ = -1;
};

}  // namespace platform
