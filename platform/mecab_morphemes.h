// Morphemes from MeCab with Debian's IPA dictionary (mecab-ipadic-utf8).
#pragma once

#include <string>

#include "platform/morphemes.h"

struct mecab_t;

namespace platform {

inline constexpr const char* kIpadicFolder = "/var/lib/mecab/dic/ipadic-utf8";

class MecabMorphemes : public MorphemeSource {
 public:
  MecabMorphemes() = default;
  ~MecabMorphemes() override;
  MecabMorphemes(const MecabMorphemes&) = delete;
  MecabMorphemes& operator=(const MecabMorphemes&) = delete;

  // False with a Japanese reason when MeCab or a UTF-8 dictionary is missing.
  bool Open(const std::string& dictionary_folder, std::string& error);
  bool open() const { return mecab_ != nullptr; }

  void Analyse(std::string_view utf8, std::vector<Morpheme>& out) override;
  // MeCab's own parse of the text, nothing kept: the baseline of the
  // benchmarks. Returns the number of morphemes.
  size_t ParseOnly(std::string_view utf8);
  // MeCab's parse with its own text output, as the mecab command writes it:
  // the bytes of that output.
  size_t ParseToText(std::string_view utf8);

 private:
  mecab_t* mecab_ = nullptr;
};

}  // namespace platform
