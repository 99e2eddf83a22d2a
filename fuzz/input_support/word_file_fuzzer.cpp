// Any bytes as a word file give phrases of 1..255 cell codes with no blank
// at either end; every line is a phrase, left out, or empty; writing the
// phrases and reading them back gives the same phrases with nothing left out;
// every prefix of a phrase finds it in the sorted list.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hintora_word_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const hintora::WordFileContents contents = hintora::ParseWordFile(bytes);
  for (const std::string& phrase : contents.phrases) {
    if (phrase.empty() || phrase.size() > hintora::kMaxPhraseCells) std::abort();
    if (!hintora::IsCellText(phrase) || phrase.front() == ' ' || phrase.back() == ' ') std::abort();
  }
  const hintora::WordFileContents again =
      hintora::ParseWordFile(hintora::WordFileBytes(contents.phrases));
  if (again.phrases != contents.phrases || !again.damaged_lines.empty()) std::abort();
  const hintora::PhraseIndex index(contents.phrases);
  for (const std::string& phrase : contents.phrases) {
    const std::string prefix = phrase.substr(0, phrase.size() / 2);
    const hintora::PhraseIndex::Range range = index.Matching(prefix);
    bool found = false;
    for (size_t i = range.first; i < range.last; ++i) found = found || index[i] == phrase;
    if (!found) std::abort();
  }
  return 0;
}
