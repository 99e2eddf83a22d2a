// Any bytes as a profile file: lookups and writes must not crash, a value
// read back is never longer than 255 bytes, and a key just written reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/profile_file_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::ProfileFileText text(bytes);
  // Names taken from the input itself, so that matching sections are tried.
  std::string_view section = bytes.substr(0, std::min<size_t>(size, 8));
  std::string_view key = bytes.substr(std::min<size_t>(size, 8), 4);
  for (auto [s, k] :
       {std::pair{section, key}, std::pair{std::string_view("s"), std::string_view("k")}}) {
    auto value = text.Find(s, k);
    if (value && value->size() > platform::ProfileFileText::kMaxValueBytes) std::abort();
  }
  text.Set("Fuzz", "Key", "Value");
  platform::ProfileFileText again(text.Serialize());
  if (again.Find("fuzz", "KEY") != std::optional<std::string>("Value")) std::abort();
  return 0;
}
