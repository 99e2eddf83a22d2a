// Any bytes as a book of the external file search: hits inside the book's
// pages, or a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "companions/rovodic/core/external_search.h"
#include "rovo/core/settings/option_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static rovo::OptionStore options;
  static rovodic::ExternalSearch search(options);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<rovodic::FileHit> hits;
  search.SearchBook("fuzz.vka", bytes, u"あ", hits);
  for (const rovodic::FileHit& hit : hits) {
    if (hit.page < 1 || hit.line < 1) __builtin_trap();
  }
  return 0;
}
