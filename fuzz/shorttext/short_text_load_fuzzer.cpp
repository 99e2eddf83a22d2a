// Any bytes as a QPN or TDF file load into values without CR, LF or NUL, no
// longer than the entry width, under keys of the key set only; saving and
// loading again gives the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rovo/core/shorttext/short_text_store.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace {

struct World {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::testing::ScriptedMessages messages;
};

World& TheWorld() {
  static World world;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = TheWorld();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  world.options.SetShortTextFileType(size % 2);
  rovo::ShortTextStore store(world.options, world.messages, world.sandbox.root() + "/runtime/");
  store.LoadBytes(bytes);
  const std::vector<std::string>& keys = rovo::ShortTextKeys(size % 2);
  if (store.size() != keys.size()) std::abort();
  const size_t width = static_cast<size_t>(world.options.EntryWidth());
  for (size_t i = 0; i < store.size(); ++i) {
    const rovo::ShortTextEntry entry = *store.EntryAt(i);
    if (entry.key != keys[i] || entry.value.size() > width) std::abort();
    for (char c : entry.value)
      if (c == '\r' || c == '\n' || c == '\0') std::abort();
  }
  rovo::ShortTextStore again(world.options, world.messages, world.sandbox.root() + "/runtime/");
  again.LoadBytes(store.FileBytes());
  for (size_t i = 0; i < store.size(); ++i)
    if (again.EntryAt(i)->value != store.EntryAt(i)->value) std::abort();
  return 0;
}
