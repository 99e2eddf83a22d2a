// Any bytes as a BRF file are either read into lines that fit the layout and
// write back as the same lines, or refused with the place and the reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "rovo/core/export/brf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the layout.
  unsigned cells = data[0] % 99 + 1;
  unsigned per_page = data[1] % 98 + 2;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::vector<std::string> lines;
  rovo::BrfFault fault;
  if (!rovo::ReadBrf(bytes, cells, per_page, lines, fault)) {
    // Line 0: the whole page (one past the most pages a book holds).
    if (fault.page == 0 || (fault.line == 0 && fault.page <= 9999) || fault.reason.empty()) {
      std::abort();
    }
    return 0;
  }
  for (const std::string& line : lines) {
    if (line.size() > cells) std::abort();
    for (char c : line)
      if (c < 0x20 || c > 0x5F) std::abort();
  }
  std::string brf;
  if (!rovo::WriteBrf(lines, per_page, brf, fault)) std::abort();
  std::vector<std::string> again;
  if (!rovo::ReadBrf(brf, cells, per_page, again, fault) || again != lines) std::abort();
  return 0;
}
