// Any bytes as a PEF file are either read into a book whose lines fit its
// layout and write back as a PEF that reads as the same book, or refused
// with a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rovo/core/export/pef.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the layout (0: the volume's own) and wrapping.
  rovo::PefReading how;
  how.cells = data[0] % 50;
  how.lines_per_page = data[1] % 50;
  how.wrap = data[0] & 0x80;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  rovo::PefBook book;
  rovo::BrfFault fault;
  if (!rovo::ReadPef(bytes, how, book, fault)) {
    if (fault.reason.empty()) std::abort();
    return 0;
  }
  const unsigned cells = book.layout.cells_per_line, per_page = book.layout.lines_per_page;
  if (cells == 0 || per_page == 0) std::abort();
  for (const std::string& line : book.lines) {
    if (line.size() > cells) std::abort();
    for (char c : line)
      if (c < 0x20 || c > 0x5F) std::abort();
  }
  std::string pef;
  if (!rovo::WritePef(book, pef, fault)) std::abort();
  rovo::PefBook again;
  rovo::PefReading same;
  if (!rovo::ReadPef(pef, same, again, fault)) std::abort();
  // A page that ends early reads back filled out: compare up to the last line.
  if (again.lines.size() < book.lines.size()) std::abort();
  for (size_t i = 0; i < book.lines.size(); ++i)
    if (again.lines[i] != book.lines[i]) std::abort();
  return 0;
}
