#include "rovo/core/transcription/kana_cells.h"

#include <array>
#include <unordered_map>

#include "rovo/core/translation/cell_tables.h"

namespace rovo::transcription {
namespace {

constexpr char kVoicingCell = 0x22;
constexpr char kSemiVoicingCell = ',';

struct KanaSigns {
  // One-character signs by the character; pairs by both characters.
  std::unordered_map<char16_t, std::string> single;
  std::unordered_map<uint32_t, std::string> pairs;
};

uint32_t PairKey(char16_t a, char16_t b) {
  return (static_cast<uint32_t>(a) << 16) | b;
}

void AddPairs(KanaSigns& signs, const std::array<cells::KanaPair, 256>& table, char prefix) {
  for (int b = 0; b < 256; ++b) {
    const cells::KanaPair& p = table[b];
    if (p.first) signs.pairs.emplace(PairKey(p.first, p.second), std::string{prefix, char(b)});
  }
}

KanaSigns BuildSigns() {
  const cells::CellTables& t = cells::kTables;
  KanaSigns signs;
  for (int b = 0x20; b <= 0x5F; ++b) {
    char16_t ch = t.single[b];
    if (ch && (ch < 0xE000 || ch > 0xE03F)) signs.single.emplace(ch, std::string(1, char(b)));
    if (t.voicing[b].voiced)
      signs.single.emplace(t.voicing[b].voiced, std::string{kVoicingCell, char(b)});
    if (t.semi_voicing[b].voiced) {
      signs.single.emplace(t.semi_voicing[b].voiced, std::string{kSemiVoicingCell, char(b)});
    }
  }
  AddPairs(signs, t.contraction, '@');
  AddPairs(signs, t.voiced_contraction, '^');
  AddPairs(signs, t.semi_voiced_contraction, '.');
  AddPairs(signs, t.special, '5');
  AddPairs(signs, t.voiced_special, '4');
  AddPairs(signs, t.voiced_contracted_special, '_');
  return signs;
}

const KanaSigns& Signs() {
  static const KanaSigns signs = BuildSigns();
  return signs;
}

// A small kana without a sign of its own is written as its full-size kana.
char16_t FullSize(char16_t ch) {
  switch (ch) {
    case u'ぁ':
    case u'ぃ':
    case u'ぅ':
    case u'ぇ':
    case u'ぉ':
    case u'ゃ':
    case u'ゅ':
    case u'ょ':
      return static_cast<char16_t>(ch + 1);
    case u'ゎ':
      return u'わ';
    default:
      return ch;
  }
}

}  // namespace

char16_t ToHiragana(char16_t ch) {
  if (ch == u'ゔ') return u'ヴ';
  if (ch == u'ヵ') return u'か';
  if (ch == u'ヶ') return u'け';
  if (ch >= u'ァ' && ch <= u'ヶ' && ch != u'ヴ') return static_cast<char16_t>(ch - 0x60);
  return ch;
}

std::u16string ToHiragana(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& ch : out) ch = ToHiragana(ch);
  return out;
}

bool IsKana(char16_t ch) {
  return (ch >= u'ぁ' && ch <= u'ゖ') || (ch >= u'ァ' && ch <= u'ヶ') || ch == u'ー';
}

bool AppendKanaCells(std::u16string_view kana, std::string& cells, std::vector<uint32_t>* cuts) {
  const KanaSigns& signs = Signs();
  bool all = true;
  for (size_t i = 0; i < kana.size(); ++i) {
    char16_t ch = ToHiragana(kana[i]);
    if (cuts) cuts->push_back(static_cast<uint32_t>(cells.size()));
    if (i + 1 < kana.size()) {
      auto pair = signs.pairs.find(PairKey(ch, ToHiragana(kana[i + 1])));
      if (pair != signs.pairs.end()) {
        cells += pair->second;
        ++i;
        continue;
      }
    }
    auto one = signs.single.find(FullSize(ch));
    if (one != signs.single.end()) {
      cells += one->second;
    } else {
      if (cuts) cuts->pop_back();
      all = false;
    }
  }
  return all;
}

char PunctuationCell(char16_t mark) {
  if (mark == u'?') mark = u'？';
  if (mark == u'!') mark = u'！';
  switch (mark) {
    case u'。':
    case u'、':
    case u'？':
    case u'！':
    case u'・': {
      auto one = Signs().single.find(mark);
      return one == Signs().single.end() ? 0 : one->second[0];
    }
    default:
      return 0;
  }
}

}  // namespace rovo::transcription
