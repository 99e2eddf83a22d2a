// A window message as it travels between processes: one fixed-size datagram
// carrying the message number and its two parameters.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

using WindowId = uint32_t;  // issued by the bus; 0 is no window

struct WindowMessage {
  uint32_t message = 0;
  uint64_t wparam = 0;
  int64_t lparam = 0;
  // The posting process, as the kernel vouches for it on receipt; not part
  // of the datagram. A talker answers the editor that sent the text by it.
  pid_t sender_pid = 0;
  bool operator==(const WindowMessage& other) const {
    return message == other.message && wparam == other.wparam && lparam == other.lparam;
  }
};

inline constexpr uint32_t kCloseMessage = 0x0010;  // WM_CLOSE
// Asks the receiver to bring its window to the top; beyond the 16-bit range
// of classic message numbers, so no program's own message can clash with it.
inline constexpr uint32_t kRaiseMessage = 0x10000;

inline constexpr size_t kDatagramSize = 24;

void EncodeMessage(const WindowMessage& message, unsigned char (&datagram)[kDatagramSize]);

// The message in a received datagram, or nothing when it has the wrong size
// or mark, or when its sender is unknown or another user.
std::optional<WindowMessage> DecodeMessage(const unsigned char* data, size_t size,
                                           std::optional<uid_t> sender, uid_t own_user);

}  // namespace platform
