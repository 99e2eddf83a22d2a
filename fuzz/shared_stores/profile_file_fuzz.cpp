// Any bytes as a profile file: lookups and writes must not crash, a value
// read back is never longer than 255 bytes, and a key just written reads back.
// The same bytes as each shared buffer file: the buffers read them without
// crashing or reserving memory beyond what the file holds.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/profile_file_text.h"
#include "rovo/core/services/copy_buffer.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/services/undo_buffer.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/rovo-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
  }();
  return folder;
}

void Plant(const char* name, std::string_view bytes) {
  std::ofstream(Folder() + name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void UseBuffers(std::string_view bytes) {
  Plant(rovo::kDeleteBufferFile, bytes);
  rovo::DeleteBuffer deleted(Folder());
  for (int i = 0; i < 3; ++i) {
    auto group = deleted.PopLineGroup();
    if (group && group->size() * 4 > bytes.size()) std::abort();
  }
  deleted.PushLineGroup({"AB", "CD"});
  auto back = deleted.PopLineGroup();
  if (!back || back->size() != 2 || (*back)[1] != "CD") std::abort();

  Plant(rovo::kUndoBufferFile, bytes);
  rovo::UndoBuffer undo(Folder());
  for (int i = 0; i < 3; ++i) undo.PopUndo();

  Plant(rovo::kCopyBufferFile, bytes);
  rovo::CopyBuffer copy(Folder());
  copy.CurrentString();
  copy.Next();
  copy.Previous();
  copy.AddCopyString("AB");
}

}  // namespace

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
  UseBuffers(bytes);
  return 0;
}
