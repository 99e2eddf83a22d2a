/*
 * Packs a message into 24 bytes and back: the mark at 0, the number at 4, the parameters at 8 and
 * 16, in host byte order, since both ends share one machine.
 */
#include "platform/window_bus/window_message.h"

#include <cstring>

namespace platform {
namespace {

constexpr uint32_t kMark = 0x4D425652;  // "RVBM"

}  // namespace

void EncodeMessage(const WindowMessage& message, unsigned char (&datagram)[kDatagramSize]) {
  std::memcpy(datagram, &kMark, 4);
  std::memcpy(datagram + 4, &message.message, 4);
  std::memcpy(datagram + 8, &message.wparam, 8);
  std::memcpy(datagram + 16, &message.lparam, 8);
}

std::optional<WindowMessage> DecodeMessage(const unsigned char* data, size_t size,
                                           std::optional<uid_t> sender, uid_t own_user) {
  // The size is settled before `data` is read, so the fixed offsets below stay inside it.
  if (!sender || *sender != own_user || size != kDatagramSize) return std::nullopt;
  uint32_t mark;
  std::memcpy(&mark, data, 4);
  if (mark != kMark) return std::nullopt;
  WindowMessage message;
  std::memcpy(&message.message, data + 4, 4);
  std::memcpy(&message.wparam, data + 8, 8);
  std::memcpy(&message.lparam, data + 16, 8);
  return message;
}

}  // namespace platform
