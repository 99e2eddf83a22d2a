// Morphemes written by hand in MeCab's own output shape ("surface<TAB>the
// IPA dictionary's nine features", "<TAB>UNK" for an unknown word, a
// leading "_" for a blank before it), handed out piece by piece as the
// transcriber asks for the text they cover.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/morphemes.h"

namespace rovo::testing {

inline platform::Morpheme MorphemeLine(std::string line) {
  platform::Morpheme m;
  if (!line.empty() && line[0] == '_') {
    m.blank_before = true;
    line.erase(0, 1);
  }
  std::vector<std::string> tabs;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, '\t');) tabs.push_back(part);
  m.surface = tabs.at(0);
  m.known = tabs.size() < 3;
  std::vector<std::string> f;
  std::stringstream features(tabs.at(1));
  for (std::string part; std::getline(features, part, ',');) f.push_back(part == "*" ? "" : part);
  f.resize(9);
  m.part_of_speech = f[0];
  m.sub_class = f[1];
  m.sub_class2 = f[2];
  m.conjugation_form = f[5];
  m.reading = f[7];
  m.pronunciation = f[8];
  return m;
}

class TableMorphemes : public platform::MorphemeSource {
 public:
  explicit TableMorphemes(const std::string& lines) {
    std::stringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) table_.push_back(MorphemeLine(line));
    }
  }
  std::string Text() const {
    std::string text;
    for (const platform::Morpheme& m : table_) text += (m.blank_before ? " " : "") + m.surface;
    return text;
  }
  void Analyse(std::string_view utf8, std::vector<platform::Morpheme>& out) override {
    out.clear();
    size_t covered = 0;
    while (covered < utf8.size() && next_ < table_.size()) {
      const platform::Morpheme& m = table_[next_++];
      covered += m.surface.size() + (m.blank_before ? 1 : 0);
      out.push_back(m);
    }
  }

 private:
  std::vector<platform::Morpheme> table_;
  size_t next_ = 0;
};

}  // namespace rovo::testing
