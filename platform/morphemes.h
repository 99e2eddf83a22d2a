// The morphemes of a Japanese text as a morphological analyser gives them,
// behind an interface so that rules built on them can be tested with a
// table of morphemes as well as with the real dictionary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Morpheme {
  std::string surface;           // UTF-8, as written in the text
  std::string part_of_speech;    // 名詞, 助詞, 動詞...
  std::string sub_class;         // 接尾, 非自立, 数...
  std::string sub_class2;        // 助数詞, 一般...
  std::string conjugation_form;  // 基本形, 未然ウ接続...
  std::string reading;           // katakana in standard kana spelling; empty when unknown
  std::string pronunciation;     // katakana, long vowels as ー; empty when unknown
  bool known = true;             // false: the dictionary does not have the word
  bool blank_before = false;     // the text had blanks before it
};

class MorphemeSource {
 public:
  virtual ~MorphemeSource() = default;
  // Replaces out with the morphemes of utf8, in order.
  virtual void Analyse(std::string_view utf8, std::vector<Morpheme>& out) = 0;
};

}  // namespace platform
