// Word division (分かち書き) of a phrase for braille: a morphological
// analysis by MeCab with the IPA dictionary, then every content word starts a
// new braille word while particles, auxiliaries and suffixes stay attached
// to the word before them. Words are given as they are written in braille
// kana: the spoken form (こーえん, わ for the particle は).
#pragma once

#include <string>
#include <vector>

#include "platform/mecab_morphemes.h"

namespace rovodic {

inline constexpr const char* kMecabDictionaryFolder = platform::kIpadicFolder;

struct Morpheme {
  std::string surface;
  std::string part_of_speech;  // first field: 名詞, 助詞...
  std::string sub_class;       // second field: 接尾, 非自立...
  std::string spoken;          // hiragana; the surface when the dictionary has none
};

struct Division {
  std::vector<Morpheme> morphemes;
  std::vector<std::string> words;  // braille words in kana
  std::string Text() const;        // the words joined by blanks
};

class WordDivider {
 public:
  // False with the reason when MeCab or a UTF-8 dictionary is missing.
  bool Open(const std::string& dictionary_folder, std::string& error);
  bool open() const { return mecab_.open(); }

  Division Divide(const std::string& utf8);

 private:
  platform::MecabMorphemes mecab_;
  std::vector<platform::Morpheme> analysed_;
};

// Whether a morpheme goes on the braille word before it.
bool StaysAttached(const Morpheme& morpheme, const Morpheme* previous);

}  // namespace rovodic
