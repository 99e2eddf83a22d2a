// Any bytes as the request's text file: a text or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "companions/rovodic/core/request_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  rovodic::RequestText got = rovodic::RequestTextFromBytes(bytes);
  if (!got.text && got.problem.empty()) __builtin_trap();
  return 0;
}
