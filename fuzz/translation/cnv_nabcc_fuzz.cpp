// CnvNABCCtoKANA of librovo32.so on any bytes (up to the first NUL, as a
// caller's C string). The first byte is the mode. Checks: the result is the
// length of the NUL-terminated text, at most two bytes per cell, and it is
// what the converter's rules alone give (the library's pair codes change
// nothing).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rovo32.h"
#include "rovo32lib/rovo_cnv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const bool initialised = RovoLibInitialize() == 1;
  static rovo32::TRovoCnv* rules_only = new rovo32::TRovoCnv(false);
  if (!initialised) std::abort();

  const auto mode = static_cast<int16_t>(data[0] | data[0] << 8);
  const std::string source(reinterpret_cast<const char*>(data + 1), size - 1);  // NUL-terminated

  char* text = nullptr;
  const int32_t length = CnvNABCCtoKANA(source.c_str(), &text, mode);
  if (!text || length < 0 || std::strlen(text) != static_cast<size_t>(length)) std::abort();
  if (static_cast<size_t>(length) > 2 * std::strlen(source.c_str())) std::abort();
  const std::string converted(text, static_cast<size_t>(length));

  char* expected = nullptr;
  const int32_t expected_length = rules_only->Convert(source.c_str(), &expected, mode);
  if (converted != std::string(expected, static_cast<size_t>(expected_length))) std::abort();
  return 0;
}
