/*
 * Inverts the translator's cell tables into a lookup from kana to cells, built on first use and
 * constant afterwards. Text is folded to hiragana, then a two-kana sign is tried before the sign
 * of a single kana, since the single one would otherwise swallow its first half. Punctuation goes
 * through the same index.
 */
#include "rovo/core/transcription/kana_cells.h"

#include <array>
#include <unordered_map>

#include "platform/codec.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo::transcription {
namespace {

constexpr char kVoicingCell = 0x22;
constexpr char kSemiVoicingCell = ',';

// The kana block U+3000..U+30FF by its low byte: one or two cells.
struct Sign {
  // Not terminated by a zero: size says how many cells count, and size 0 means the character has
  // no sign.
  char cells[2] = {0, 0};
  uint8_t size = 0;
};
constexpr char16_t kBlock = 0x3000;

struct KanaSigns {
  std::array<Sign, 0x100> block{};
  std::unordered_map<char16_t, std::string> other;  // ？ ！ and the like
  std::unordered_map<uint32_t, std::string> pairs;  // きゃ, ふぁ...
};

// The first kana sits in the upper 16 bits, so the order of the two matters and no two pairs share
// a key.
uint32_t PairKey(char16_t a, char16_t b) {
  return (static_cast<uint32_t>(a) << 16) | b;
}

void AddSingle(KanaSigns& signs, char16_t ch, std::string cells) {
  if (ch >= kBlock && ch < kBlock + 0x100) {
    Sign& sign = signs.block[ch - kBlock];
    // Keeping the first entry makes the order of the calls in BuildSigns a precedence: a plain
    // single cell wins over a voiced form. The emplace below keeps the first entry too.
    if (sign.size) return;  // the first table that has it
    sign.size = static_cast<uint8_t>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) sign.cells[i] = cells[i];
  } else {
    signs.other.emplace(ch, std::move(cells));
  }
}

void AddPairs(KanaSigns& signs, const std::array<cells::KanaPair, 256>& table, char prefix) {
  for (int b = 0; b < 256; ++b) {
    const cells::KanaPair& p = table[b];
    // A zero first kana marks an empty slot of the table. The slot's index b is itself the second
    // cell of the sign.
    if (p.first) signs.pairs.emplace(PairKey(p.first, p.second), std::string{prefix, char(b)});
  }
}

KanaSigns BuildSigns() {
  const cells::CellTables& t = cells::kTables;
  KanaSigns signs;
  for (int b = 0x20; b <= 0x5F; ++b) {
    char16_t ch = t.single[b];
    // U+E000 to U+E03F are private-use code points, not characters of a text, so they get no
    // entry.
    if (ch && (ch < 0xE000 || ch > 0xE03F)) AddSingle(signs, ch, std::string(1, char(b)));
  }
  for (int b = 0x20; b <= 0x5F; ++b) {
    if (t.voicing[b].voiced)
      AddSingle(signs, t.voicing[b].voiced, std::string{kVoicingCell, char(b)});
    if (t.semi_voicing[b].voiced) {
      AddSingle(signs, t.semi_voicing[b].voiced, std::string{kSemiVoicingCell, char(b)});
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

// A function-local static is built once, even when several threads make the first call together.
const KanaSigns& Signs() {
  static const KanaSigns signs = BuildSigns();
  return signs;
}

// The second kana of every two-kana sign is a small one.
bool IsSmallKana(char16_t ch) {
  return std::u16string_view(u"ぁぃぅぇぉゃゅょ").find(ch) != std::u16string_view::npos;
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
      // In Unicode each of these small kana stands directly before its full-size form: ぁ is U+3041
      // and あ is U+3042.
      return static_cast<char16_t>(ch + 1);
    case u'ゎ':
      return u'わ';
    default:
      return ch;
  }
}

// Appends the one sign of ch; false when it has none.
bool AppendSingle(const KanaSigns& signs, char16_t ch, std::string& cells) {
  if (ch >= kBlock && ch < kBlock + 0x100) {
    const Sign& sign = signs.block[ch - kBlock];
    cells.append(sign.cells, sign.size);
    return sign.size > 0;
  }
  auto other = signs.other.find(ch);
  if (other == signs.other.end()) return false;
  cells += other->second;
  return true;
}

}  // namespace

char16_t ToHiragana(char16_t ch) {
  // These three come before the range rule. ヴ is the one form kept for ゔ, and subtracting 0x60
  // from ヵ would give the small ゕ instead of か.
  if (ch == u'ゔ') return u'ヴ';
  if (ch == u'ヵ') return u'か';
  if (ch == u'ヶ') return u'け';
  // The two blocks run parallel 0x60 apart: カ U+30AB becomes か U+304B.
  if (ch >= u'ァ' && ch <= u'ヶ' && ch != u'ヴ') return static_cast<char16_t>(ch - 0x60);
  return ch;
}

std::u16string ToHiragana(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& ch : out) ch = ToHiragana(ch);
  return out;
}

std::u16string HiraganaOf(std::string_view utf8) {
  std::u16string out = platform::Utf8ToUtf16(utf8);
  for (char16_t& ch : out) ch = ToHiragana(ch);
  return out;
}

bool IsKana(char16_t ch) {
  return (ch >= u'ぁ' && ch <= u'ゖ') || (ch >= u'ァ' && ch <= u'ヶ') || ch == u'ー';
}

// Cells are appended after whatever is there already, and cuts count from the start of that whole
// string. A character without a sign adds neither cells nor a cut, and the rest is still written.
bool AppendKanaCells(std::u16string_view kana, std::string& cells, std::vector<uint32_t>* cuts) {
  const KanaSigns& signs = Signs();
  bool all = true;
  for (size_t i = 0; i < kana.size(); ++i) {
    const char16_t ch = ToHiragana(kana[i]);
    const auto start = static_cast<uint32_t>(cells.size());
    if (i + 1 < kana.size()) {
      const char16_t second = ToHiragana(kana[i + 1]);
      if (IsSmallKana(second)) {
        auto pair = signs.pairs.find(PairKey(ch, second));
        if (pair != signs.pairs.end()) {
          // One cut for the pair, at its first cell, keeps the two cells of きゃ on one line. The
          // extra ++i skips the small kana just used.
          if (cuts) cuts->push_back(start);
          cells += pair->second;
          ++i;
          continue;
        }
      }
    }
    // A small kana that forms no pair with the kana before it arrives here in its own turn and is
    // written full size.
    if (AppendSingle(signs, FullSize(ch), cells)) {
      if (cuts) cuts->push_back(start);
    } else {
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
      std::string cells;
      // Yields the first cell of the sign, or 0 when the tables have none for the mark.
      return AppendSingle(Signs(), mark, cells) ? cells[0] : 0;
    }
    default:
      return 0;
  }
}

}  // namespace rovo::transcription
