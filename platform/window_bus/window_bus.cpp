/*
 * Carries window messages as Unix datagrams between processes that share one registry folder.
 * Register writes a registry entry, then binds a socket named after the same id; the BusWindow it
 * returns takes both away when destroyed. Senders work out the socket's path from the id alone,
 * without reading the entry. On receipt the kernel's credentials go to DecodeMessage along with
 * the bytes, and whatever it refuses is skipped silently. A BusWindow refers to the registry
 * inside its WindowBus, so the bus must outlive its windows.
 */
#include "platform/window_bus/window_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/notices.h"
#include "platform/process_paths.h"

namespace platform {
namespace {

// A receiver that stops reading must not hang its senders for long.
constexpr int kSendTimeoutMs = 2000;

bool SocketAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The closing zero must fit too: with the 108 bytes of sun_path on Linux, a path of 107 bytes
  // passes and one of 108 is refused.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

int BoundSocket(const WindowRegistry& registry, WindowId id) {
  sockaddr_un address;
  if (!SocketAddress(registry.SocketPath(id), address)) return -1;
  int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  // SO_PASSCRED is set before bind gives the socket an address, so credentials are asked for
  // before a datagram can arrive; DecodeMessage drops one that comes without them.
  int on = 1;
  // A socket file left under this name would make bind fail with EADDRINUSE, so it is unlinked
  // first.
  const std::string name = WindowRegistry::SocketName(id);
  ::unlinkat(registry.folder_fd(), name.c_str(), 0);
  // bind makes the socket file by the umask; it is narrowed right after, and
  // the folder keeps others out meanwhile.
  if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
      bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      fchmodat(registry.folder_fd(), name.c_str(), 0600, 0) != 0) {
    ::close(fd);
    ::unlinkat(registry.folder_fd(), name.c_str(), 0);
    return -1;
  }
  return fd;
}

std::optional<ucred> Sender(msghdr& header) {
  for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c)) {
    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
        c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
      ucred credentials;
      // CMSG_DATA promises no alignment for ucred, hence a copy instead of a cast.
      std::memcpy(&credentials, CMSG_DATA(c), sizeof credentials);
      return credentials;
    }
  }
  return std::nullopt;
}

// One datagram: the message, or nothing for a dropped one; false in `more`
// when none is waiting.
std::optional<WindowMessage> ReadDatagram(int fd, bool& more) {
  unsigned char data[kDatagramSize * 2];
  alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(ucred))];
  iovec io{data, sizeof data};
  msghdr header{};
  header.msg_iov = &io;
  header.msg_iovlen = 1;
  header.msg_control = control;
  header.msg_controllen = sizeof control;
  ssize_t n;
  do {
    n = recvmsg(fd, &header, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
  } while (n < 0 && errno == EINTR);
  // A refused datagram has still left the queue, so `more` stays true for it and Receive tries
  // again; an empty queue and a failed read both give false.
  more = n >= 0;
  if (n < 0) return std::nullopt;
  // A datagram of 30 bytes fits the 48-byte buffer and is refused by its length. One that is cut
  // off counts as 49 bytes, so it can never pass for a message either.
  size_t size = (header.msg_flags & MSG_TRUNC) ? sizeof data + 1 : static_cast<size_t>(n);
  const std::optional<ucred> sender = Sender(header);
  std::optional<WindowMessage> message = DecodeMessage(
      data, size, sender ? std::optional<uid_t>(sender->uid) : std::nullopt, getuid());
  // `sender` has a value here, because DecodeMessage returns nothing without one.
  if (message) message->sender_pid = sender->pid;
  return message;
}

}  // namespace

// The socket closes before its file goes, so a post arriving in between is refused at once.
BusWindow::~BusWindow() {
  ::close(fd_);
  registry_.Remove(id_);
}

void BusWindow::SetTitle(std::string_view title) {
  registry_.Update(id_, [&](WindowInfo& info) { info.title = title; });
}

void BusWindow::Activate() {
  registry_.Update(id_, [](WindowInfo& info) { info.activation = WindowRegistry::Now(); });
}

// Reads before it polls, so a waiting message is returned whatever the timeout; with 0 the call
// ends as soon as the queue is empty.
std::optional<WindowMessage> BusWindow::Receive(int timeout_ms) {
  for (;;) {
    bool more = false;
    if (auto message = ReadDatagram(fd_, more)) return message;
    if (more) continue;  // a dropped datagram: look at the next one
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
  }
}

WindowBus::WindowBus() : WindowBus(RuntimeFolder() + "bus/") {}

WindowBus::WindowBus(std::string folder) : registry_(std::move(folder)) {}

WindowBus::~WindowBus() {
  if (send_fd_ >= 0) ::close(send_fd_);
  if (try_fd_ >= 0) ::close(try_fd_);
}

std::unique_ptr<BusWindow> WindowBus::Register(std::string_view title,
                                               std::string_view window_class) {
  registry_.Prune();
  WindowId id = registry_.NewId();
  WindowInfo info{id, OwnProcess(), WindowRegistry::Now(), std::string(window_class),
                  std::string(title)};
  // The entry comes first: a socket without an entry is a dead window's.
  if (id == 0 || !registry_.Write(info)) {
    AddNotice(kUnregisteredNotice);
    return nullptr;
  }
  int fd = BoundSocket(registry_, id);
  if (fd < 0) {
    // Without this the entry would stay listed for as long as this process runs, naming a window
    // that no message can reach.
    registry_.Remove(id);
    AddNotice(kUnregisteredNotice);
    return nullptr;
  }
  return std::unique_ptr<BusWindow>(new BusWindow(registry_, id, fd));
}

std::vector<WindowInfo> WindowBus::Windows() {
  std::vector<WindowInfo> windows = registry_.List();
  // On equal activations the higher id comes first, 9 before 7, so the result does not depend on
  // the order in which the folder lists its files.
  std::sort(windows.begin(), windows.end(), [](const WindowInfo& a, const WindowInfo& b) {
    return a.activation != b.activation ? a.activation > b.activation : a.id > b.id;
  });
  return windows;
}

// With both criteria absent this gives the front window. Each call reads the folder afresh.
std::optional<WindowId> WindowBus::FindWindow(std::optional<std::string_view> window_class,
                                              std::optional<std::string_view> title) {
  for (const WindowInfo& info : Windows()) {
    if (window_class && info.window_class != *window_class) continue;
    if (title && info.title != *title) continue;
    return info.id;
  }
  return std::nullopt;
}

// Unlike Windows, this leaves a dead window's entry in place; a missing or malformed entry counts
// as not alive.
bool WindowBus::IsAlive(WindowId id) const {
  auto info = registry_.Read(id);
  return info && IsRunning(info->process);
}

bool WindowBus::PostMessage(WindowId to, uint32_t message, uint64_t wparam, int64_t lparam) {
  sockaddr_un address;
  if (to == 0 || !SocketAddress(registry_.SocketPath(to), address)) return false;
  if (send_fd_ < 0) {
    send_fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // 2000 ms becomes 2 s and 0 µs. A full receiver queue then makes sendto fail with EAGAIN after
    // that time instead of blocking on.
    timeval timeout{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
    setsockopt(send_fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  }
  unsigned char datagram[kDatagramSize];
  EncodeMessage({message, wparam, lparam}, datagram);
  ssize_t n;
  do {
    n = sendto(send_fd_, datagram, sizeof datagram, MSG_NOSIGNAL,
               reinterpret_cast<sockaddr*>(&address), sizeof address);
  } while (n < 0 && errno == EINTR);
  // True means that the kernel has queued the datagram, not that the window has read it.
  return n == static_cast<ssize_t>(sizeof datagram);
}

WindowBus::PostResult WindowBus::TryPostMessage(WindowId to, uint32_t message, uint64_t wparam,
                                                int64_t lparam) {
  sockaddr_un address;
  if (to == 0 || !SocketAddress(registry_.SocketPath(to), address)) return PostResult::kGone;
  // Kept apart from send_fd_, which has to block for PostMessage to wait.
  if (try_fd_ < 0) try_fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  unsigned char datagram[kDatagramSize];
  EncodeMessage({message, wparam, lparam}, datagram);
  ssize_t n;
  do {
    n = sendto(try_fd_, datagram, sizeof datagram, MSG_NOSIGNAL | MSG_DONTWAIT,
               reinterpret_cast<sockaddr*>(&address), sizeof address);
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(sizeof datagram)) return PostResult::kSent;
  // Only a full queue is worth another try. A missing socket file (ENOENT) or a closed receiver
  // (ECONNREFUSED) gives kGone.
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? PostResult::kBusy : PostResult::kGone;
}

bool WindowBus::BringToTop(WindowId id) {
  // The window order changes even when the post then fails; the result speaks for the post alone.
  registry_.Update(id, [](WindowInfo& info) { info.activation = WindowRegistry::Now(); });
  return PostMessage(id, kRaiseMessage);
}

}  // namespace platform
