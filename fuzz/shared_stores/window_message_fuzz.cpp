// Any datagram: only a whole message of our own user is accepted, and an
// accepted one encodes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/window_bus/window_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (uid_t sender : {uid_t{1000}, uid_t{0}}) {
    auto message = platform::DecodeMessage(data, size, sender, 1000);
    if (!message) continue;
    if (sender != 1000 || size != platform::kDatagramSize) std::abort();
    unsigned char back[platform::kDatagramSize];
    platform::EncodeMessage(*message, back);
    if (std::memcmp(back, data, size) != 0) std::abort();
  }
  return 0;
}
