// WindowBus: the top-level windows of the user's programs and the messages
// between them. A window registers with its title and class and receives
// messages on a Unix datagram socket of its own; other processes find it by
// title or class and post messages to it, which arrive in the order posted.
// Datagrams from another user or of the wrong size are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_bus/window_message.h"
#include "platform/window_bus/window_registry.h"

namespace platform {

// The receiving end of one registered window; leaves the bus when destroyed.
class BusWindow {
 public:
  ~BusWindow();
  BusWindow(const BusWindow&) = delete;
  BusWindow& operator=(const BusWindow&) = delete;

  WindowId id() const { return id_; }
  // Readable while messages wait; for an event loop to watch.
  int fd() const { return fd_; }
  void SetTitle(std::string_view title);
  // Puts the window first in the window order.
  void Activate();
  // The next message, waiting up to timeout_ms (-1: as long as it takes).
  std::optional<WindowMessage> Receive(int timeout_ms = 0);

 private:
  friend class WindowBus;
  BusWindow(WindowRegistry& registry, WindowId id, int fd)
      : registry_(registry), id_(id), fd_(fd) {}

  WindowRegistry& registry_;
  WindowId id_;
  int fd_;
};

class WindowBus {
 public:
  // The bus of the user's runtime folder.
  WindowBus();
  explicit WindowBus(std::string folder);
  ~WindowBus();
  WindowBus(const WindowBus&) = delete;
  WindowBus& operator=(const WindowBus&) = delete;

  // A new top-level window of this process, first in the window order;
  // null when its socket cannot be made.
  std::unique_ptr<BusWindow> Register(std::string_view title, std::string_view window_class);

  // The living windows, most recently activated first.
  std::vector<WindowInfo> Windows();
  // The first window in window order with this exact class and/or title
  // (an absent criterion matches any window), as FindWindow does.
  std::optional<WindowId> FindWindow(std::optional<std::string_view> window_class,
                                     std::optional<std::string_view> title);
  bool IsAlive(WindowId id) const;

  // False when the window is gone or does not take the message in time.
  bool PostMessage(WindowId to, uint32_t message, uint64_t wparam = 0, int64_t lparam = 0);
  // As PostMessage, but never waits: kBusy while the receiver's queue is
  // full, so a burst can go on later without holding up the sender.
  enum class PostResult { kSent, kBusy, kGone };
  PostResult TryPostMessage(WindowId to, uint32_t message, uint64_t wparam = 0, int64_t lparam = 0);
  // Puts the window first in the window order and asks it to show itself on top.
  bool BringToTop(WindowId id);

 private:
  WindowRegistry registry_;
  int send_fd_ = -1;
  int try_fd_ = -1;
};

}  // namespace platform
