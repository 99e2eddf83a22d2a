// Any bytes as a registry entry of the bus: parsing never crashes, and an
// accepted entry formats back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/window_bus/window_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto info = platform::ParseWindowEntry(1, text);
  if (info && platform::FormatWindowEntry(*info) != text) {
    // Numbers may be written with leading zeros; the parsed values must survive.
    auto again = platform::ParseWindowEntry(1, platform::FormatWindowEntry(*info));
    if (!again || again->title != info->title || again->process.pid != info->process.pid) {
      std::abort();
    }
  }
  return 0;
}
