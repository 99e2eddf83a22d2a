// Any bytes as a print text: decoded as UTF-8 or Shift-JIS, or refused as
// neither; a decoded text becomes braille lines that fit the line width and
// hold only cells, and every place to look at again lies on a line given.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/mecab_morphemes.h"
#include "rovo/core/transcription/text_transcription.h"

namespace {

platform::MecabMorphemes& Mecab() {
  static platform::MecabMorphemes* mecab = [] {
    auto* m = new platform::MecabMorphemes;  // outlives every input
    std::string error;
    if (!m->Open(platform::kIpadicFolder, error)) std::abort();
    return m;
  }();
  return *mecab;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses the line width.
  const unsigned cells = data[0] % 40 + 8;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  using namespace rovo::transcription;
  if (DecodeText(text) == TextEncoding::kUnknown) return 0;
  if (!IsValidUtf8(text)) std::abort();
  size_t given = 0;
  const Transcription done = TranscribeText(text, Mecab(), cells, [&](std::string&& line) {
    ++given;
    if (line.size() > cells) std::abort();
    for (char c : line)
      if (c < 0x20 || c > 0x5F) std::abort();
  });
  if (done.lines != given || done.cancelled) std::abort();
  return 0;
}
