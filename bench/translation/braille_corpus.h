// Realistic Japanese braille for the translation benchmarks: words written
// apart (分かち書き) of kana with voicing, contractions and special sounds,
// long vowels and small tsu, sentences ended by "。" and two blanks, numbers,
// foreign letters, corner brackets and parentheses, and now and then a
// quotation; the stream of cells is cut into lines of 32 cells.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/translation/cell_tables.h"
#include "tests/support/cell_picker.h"

namespace rovo::bench {

class BrailleCorpus : testing::CellPicker {
 public:
  // `cells` cells as lines of `width` cells, the same for every run.
  static std::vector<std::string> Lines(size_t cells, size_t width) {
    BrailleCorpus corpus;
    std::string stream;
    while (stream.size() < cells) corpus.AppendSentence(stream);
    stream.resize(cells);
    std::vector<std::string> lines;
    for (size_t at = 0; at < cells; at += width) lines.push_back(stream.substr(at, width));
    return lines;
  }

 private:
  BrailleCorpus() : CellPicker(20240601) {}

  void AppendSentence(std::string& out) {
    for (int words = Pick(3, 9), i = 0; i < words; ++i) {
      const int kind = Pick(1, 100);
      if (kind <= 5) {
        out += Number();
      } else if (kind <= 7) {
        out += Letters();
      } else if (kind <= 10) {
        out += '-' + Kana() + '-';
      } else if (kind <= 12) {
        out += '7' + Kana() + '7';
      } else if (kind == 13) {
        out += "8" + Letters().substr(1) + "0";
      } else {
        out += Kana();
      }
      out += i + 1 == words ? "4  " : (Chance(15) ? "; " : " ");
    }
  }

  std::string Kana() {
    static constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!$%&'()*+/0:<=>?[\\]";
    auto pair = [](const cells::KanaPair& p) { return p.first != 0; };
    auto voiced = [](const cells::VoicedKana& v) { return v.voiced != 0; };
    const cells::CellTables& t = cells::kTables;
    std::string word;
    for (int units = Pick(2, 6), i = 0; i < units; ++i) {
      const int kind = Pick(1, 100);
      if (kind <= 14) {
        word += '"';
        word += PartnerOf(t.voicing, voiced);
      } else if (kind <= 16) {
        word += ',';
        word += PartnerOf(t.semi_voicing, voiced);
      } else if (kind <= 20) {
        word += '@';
        word += PartnerOf(t.contraction, pair);
      } else if (kind <= 21) {
        word += '^';
        word += PartnerOf(t.voiced_contraction, pair);
      } else if (kind <= 22) {
        word += '5';
        word += PartnerOf(t.special, pair);
      } else if (kind <= 26 && !word.empty()) {
        word += '3';  // long vowel
      } else if (kind <= 29 && !word.empty()) {
        word += '1';  // small tsu
      } else {
        word += From(kPlain);
      }
    }
    return word;
  }

  std::string Number() {
    std::string word = "#";
    for (int digits = Pick(1, 4), i = 0; i < digits; ++i) word += From("ABCDEFGHIJ");
    if (Chance(20)) word += From("KLMNOPQRSTUVWXYZ");  // a counter word after the number
    return word;
  }

  std::string Letters() {
    std::string word = Chance(30) ? ";," : ";";
    for (int letters = Pick(2, 7), i = 0; i < letters; ++i)
      word += From("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return word;
  }
};

}  // namespace rovo::bench
