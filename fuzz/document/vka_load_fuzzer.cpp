// Any bytes as a VKA file either load into clean lines or are refused with a
// message; the catalog unpacker takes any block.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rovo/core/document/vka_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace {

struct World {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::testing::ScriptedMessages messages;
};

// Built on the first input and kept for the whole run, so options and messages left by one input
// are still there for the next.
World& TheWorld() {
  static World world;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = TheWorld();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  world.options.SetPageLineProcessing(size % 2);
  rovo::BrailleDocument document(world.options);
  document.InitEmpty();
  rovo::CatalogRecord catalog = rovo::UnpackCatalog(bytes);
  // A refusal recorded for the previous input would otherwise fail the check after the load.
  world.messages.shown.clear();
  bool loaded = rovo::LoadDocumentFromBytes("/fuzz.vka", bytes, document, catalog, world.messages);
  // Fails both ways: a load that succeeded yet showed a message, and a refusal that showed none.
  if (loaded != world.messages.shown.empty()) std::abort();
  // Holds after a refusal too: the document must still have at least one line.
  if (document.LineCount() == 0) std::abort();
  for (const rovo::LineList* list : {&document.body(), &document.page_lines()}) {
    for (size_t i = 0; i < list->size(); ++i) {
      for (char c : (*list)[i])
        if (c == '\r' || c == '\n' || c == '\0') std::abort();
    }
  }
  if (rovo::PackCatalog(catalog).size() != rovo::kCatalogBlockSize) std::abort();
  return 0;
}
