// The words of the IPA dictionary, found by reading: every entry whose
// reading, spoken form or written form is the text, with its part of speech.
// The dictionary's source lists (EUC-JP CSV files, Debian's mecab-ipadic) are
// read once and kept with a sorted index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovodic {

inline constexpr const char* kIpadicSourceFolder = "/usr/share/mecab/dic/ipadic";

struct WordEntry {
  std::string surface;         // the written form, UTF-8
  std::string part_of_speech;  // "名詞,一般" and the like
  std::string reading;         // in hiragana
  int cost = 0;                // lower is the more common word
  bool operator==(const WordEntry&) const = default;
};

class WordDictionary {
 public:
  // False with the reason when no list could be read.
  bool Load(const std::string& folder, std::string& error);
  bool loaded() const { return !index_.empty(); }
  size_t entry_count() const { return entries_; }

  // Commonest first; each written form and part of speech once.
  std::vector<WordEntry> LookUp(std::u16string_view text) const;

 private:
  void AddList(std::string utf8);
  void IndexLine(uint32_t offset, std::string_view line);

  std::vector<std::string> lists_;  // the lists as UTF-8 text
  struct Key {
    std::string_view key;
    uint32_t list;
    uint32_t offset;  // of the line within its list
  };
  std::vector<Key> index_;
  size_t entries_ = 0;
};

}  // namespace rovodic
