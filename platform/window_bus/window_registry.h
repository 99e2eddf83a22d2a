// The registry of the bus: one small file per top-level window in the bus
// folder, "<id>.win", beside the window's socket "<id>.sock". Entries are
// replaced by rename, so readers need no lock; changes take the registry
// lock so that two writers never lose each other's change.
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
  std::string SocketPath(WindowId id) const;

  // A fresh id, never 0 and not reused while the folder lives.
  WindowId NewId();
  bool Write(const WindowInfo& info);
  std::optional<WindowInfo> Read(WindowId id) const;
  // Reads, changes and writes one entry under the lock; false when missing.
  bool Update(WindowId id, const std::function<void(WindowInfo&)>& change);
  // All entries of running processes; entries left by dead ones are removed.
  std::vector<WindowInfo> List();
  void Remove(WindowId id);

  // A value that grows with each call, across processes (the clock).
  static uint64_t Now();

 private:
  std::string EntryPath(WindowId id) const;
  int LockFd();

  std::string folder_;
  int lock_fd_ = -1;
};

}  // namespace platform
