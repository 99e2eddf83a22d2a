// The rows of the cell tables, folded at compile time into the dense tables of cell_tables.h.
#include "rovo/core/translation/cell_tables.h"

namespace rovo::cells {
namespace {

struct SingleRow {
  char cell;
  char16_t reading;
};

// A row for a kana whose mark can be shown merged or separately. The plain character is stored
// rather than looked up in the single table because the two differ for cell 'C': the row holds ウ
// where the single reading is う.
struct VoicedRow {
  char cell;
  char16_t voiced;
  char16_t plain;
};

struct PairRow {
  char cell;
  // Fill reads text[0] and text[1] without checking the length, so a row needs both characters; a
  // shorter literal would put its terminator in the second place.
  const char16_t* text;  // two characters
};

// A cell read on its own. The blank and the cells "#", ",", "-", ".", "7",
// "8", "^", "_" have no reading of their own: only rules handle them.
constexpr SingleRow kSingle[] = {
    {'!', u'ほ'},
    {'"', u'・'},
    {'$', u'け'},
    {'%', u'く'},
    {'&', u'へ'},
    {'\'', u'わ'},
    {'(', u'み'},
    {')', u'も'},
    {'*', u'か'},
    {'+', u'ゆ'},
    {'/', u'や'},
    {'0', u'ん'},
    {'1', u'っ'},
    {'2', Glyph('2')},
    {'3', u'ー'},
    {'4', u'。'},
    {'5', u'？'},
    {'6', u'！'},
    {'9', u'を'},
    {':', u'さ'},
    {';', u'、'},
    {'<', u'き'},
    {'=', u'め'},
    {'>', u'よ'},
    {'?', u'す'},
    {'@', Glyph('@')},
    {'A', u'あ'},
    {'B', u'い'},
    {'C', u'う'},
    {'D', u'る'},
    {'E', u'ら'},
    {'F', u'え'},
    {'G', u'れ'},
    {'H', u'り'},
    {'I', u'お'},
    {'J', u'ろ'},
    {'K', u'な'},
    {'L', u'に'},
    {'M', u'ぬ'},
    {'N', u'つ'},
    {'O', u'た'},
    {'P', u'ね'},
    {'Q', u'て'},
    {'R', u'ち'},
    {'S', u'の'},
    {'T', u'と'},
    {'U', u'は'},
    {'V', u'ひ'},
    {'W', u'そ'},
    {'X', u'ふ'},
    {'Y', u'む'},
    {'Z', u'ま'},
    {'[', u'こ'},
    {'\\', u'し'},
    {']', u'せ'},
    // Kept for the kana-input bytes a line may hold.
    {'\xDE', u'゛'},
    {'\xDF', u'゜'},
};

// After 0x22 (dot 5).
constexpr VoicedRow kVoicing[] = {
    {'!', u'ぼ', u'ほ'}, {'$', u'げ', u'け'}, {'%', u'ぐ', u'く'}, {'&', u'べ', u'へ'},
    {'*', u'が', u'か'}, {':', u'ざ', u'さ'}, {'<', u'ぎ', u'き'}, {'?', u'ず', u'す'},
    {'C', u'ヴ', u'ウ'}, {'N', u'づ', u'つ'}, {'O', u'だ', u'た'}, {'Q', u'で', u'て'},
    {'R', u'ぢ', u'ち'}, {'T', u'ど', u'と'}, {'U', u'ば', u'は'}, {'V', u'び', u'ひ'},
    {'W', u'ぞ', u'そ'}, {'X', u'ぶ', u'ふ'}, {'[', u'ご', u'こ'}, {'\\', u'じ', u'し'},
    {']', u'ぜ', u'せ'},
};

// After "," (dot 6).
constexpr VoicedRow kSemiVoicing[] = {
    {'!', u'ぽ', u'ほ'}, {'&', u'ぺ', u'へ'}, {'U', u'ぱ', u'は'},
    {'V', u'ぴ', u'ひ'}, {'X', u'ぷ', u'ふ'},
};

// After "@" (dot 4).
constexpr PairRow kContraction[] = {
    {'!', u"ひょ"}, {'$', u"きぇ"}, {'%', u"きゅ"}, {'&', u"ひぇ"},  {')', u"みょ"}, {'*', u"きゃ"},
    {':', u"しゃ"}, {'?', u"しゅ"}, {'D', u"りゅ"}, {'E', u"りゃ"},  {'F', u"いぇ"}, {'J', u"りょ"},
    {'K', u"にゃ"}, {'M', u"にゅ"}, {'N', u"ちゅ"}, {'O', u"ちゃ"},  {'P', u"にぇ"}, {'Q', u"ちぇ"},
    {'R', u"てぃ"}, {'S', u"にょ"}, {'T', u"ちょ"}, {'U', u"ひゃ"},  {'W', u"しょ"}, {'X', u"ひゅ"},
    {'Y', u"みゅ"}, {'Z', u"みゃ"}, {'[', u"きょ"}, {'\\', u"すぃ"}, {']', u"しぇ"},
};

// After "^" (dots 4, 5).
constexpr PairRow kVoicedContraction[] = {
    {'!', u"びょ"}, {'%', u"ぎゅ"}, {'*', u"ぎゃ"}, {':', u"じゃ"},  {'?', u"じゅ"},
    {'N', u"ぢゅ"}, {'O', u"ぢゃ"}, {'R', u"でぃ"}, {'T', u"ぢょ"},  {'U', u"びゃ"},
    {'W', u"じょ"}, {'X', u"びゅ"}, {'[', u"ぎょ"}, {'\\', u"ずぃ"}, {']', u"じぇ"},
};

// After "." (dots 4, 6).
constexpr PairRow kSemiVoicedContraction[] = {
    {'!', u"ぴょ"}, {'+', u"ふゅ"}, {'>', u"ふょ"}, {'N', u"てゅ"}, {'U', u"ぴゃ"}, {'X', u"ぴゅ"},
};

// After "5" (dots 2, 6).
constexpr PairRow kSpecial[] = {
    {'!', u"ふぉ"}, {'$', u"くぇ"}, {'&', u"ふぇ"}, {'*', u"くぁ"}, {'<', u"くぃ"}, {'B', u"うぃ"},
    {'F', u"うぇ"}, {'I', u"うぉ"}, {'N', u"とぅ"}, {'O', u"つぁ"}, {'Q', u"つぇ"}, {'R', u"つぃ"},
    {'T', u"つぉ"}, {'U', u"ふぁ"}, {'V', u"ふぃ"}, {'[', u"くぉ"},
};

// After "4" (dots 2, 5, 6).
constexpr PairRow kVoicedSpecial[] = {
    {'!', u"ヴぉ"}, {'$', u"ぐぇ"}, {'&', u"ヴぇ"}, {'*', u"ぐぁ"}, {'<', u"ぐぃ"},
    {'N', u"どぅ"}, {'U', u"ヴぁ"}, {'V', u"ヴぃ"}, {'[', u"ぐぉ"},
};

// After "_" (dots 4, 5, 6).
constexpr PairRow kVoicedContractedSpecial[] = {
    {'+', u"ヴゅ"},
    {'>', u"ヴょ"},
    {'N', u"でゅ"},
};

// Indexed by cell minus 'A', so zero stands last: 'A' takes １ from index 0 and 'J' takes ０ from
// index 9.
constexpr std::u16string_view kDigits = u"１２３４５６７８９０";  // "A".."J"

// Where char is signed, '\xDE' is negative and cannot index an array; the cast turns it into 0xDE,
// the index a look-up by uint8_t uses.
constexpr uint8_t Index(char cell) {
  return static_cast<uint8_t>(cell);
}

// Copies each pair to the slot of its cell byte. N is deduced, so adding a row needs no count
// here. Slots without a row keep their zeros, and of two rows for one cell the later silently
// wins.
template <size_t N>
constexpr void Fill(std::array<KanaPair, 256>& table, const PairRow (&rows)[N]) {
  for (const PairRow& row : rows) table[Index(row.cell)] = {row.text[0], row.text[1]};
}

// The table type and the row type must match an overload together, so pairing a voicing table with
// contraction rows does not compile.
template <size_t N>
constexpr void Fill(std::array<VoicedKana, 256>& table, const VoicedRow (&rows)[N]) {
  for (const VoicedRow& row : rows) table[Index(row.cell)] = {row.voiced, row.plain};
}

// The full-width character of JIS X 0208 for each printable ASCII byte; four
// of them are not the plain full-width forms.
constexpr char16_t BrailleFontCharacter(uint8_t b) {
  switch (b) {
    case '"':
      return u'”';
    case '\'':
      return u'’';
    case '\\':
      return u'￥';
    case '~':
      return u'￣';
    default:
      // Full-width forms follow ASCII order from U+FF01, so an offset is enough: 'A' lies 0x20
      // above '!' and gives U+FF21, Ａ. This holds for 0x21 to 0x7E, the range Build passes.
      return static_cast<char16_t>(u'！' + (b - '!'));
  }
}

// Starts from all zeros and writes just the slots that have data, because a zero is how a look-up
// learns that there is no entry.
constexpr CellTables Build() {
  CellTables t{};
  for (const SingleRow& row : kSingle) t.single[Index(row.cell)] = row.reading;
  Fill(t.voicing, kVoicing);
  Fill(t.semi_voicing, kSemiVoicing);
  Fill(t.contraction, kContraction);
  Fill(t.voiced_contraction, kVoicedContraction);
  Fill(t.semi_voiced_contraction, kSemiVoicedContraction);
  Fill(t.special, kSpecial);
  Fill(t.voiced_special, kVoicedSpecial);
  Fill(t.voiced_contracted_special, kVoicedContractedSpecial);
  for (uint8_t c = 'A'; c <= 'J'; ++c) t.digit[c] = kDigits[c - 'A'];
  // The blank, 0x20, stays zero: BrailleFontText chooses its sign by a setting before it looks
  // here.
  for (uint8_t b = '!'; b <= '~'; ++b) t.braille_font[b] = BrailleFontCharacter(b);
  return t;
}

}  // namespace

// constinit rejects the build if Build cannot run at compile time, so the tables are ready before
// any dynamic initialiser could read them. The extern declaration in the header gives this const
// its external linkage.
constinit const CellTables kTables = Build();

}  // namespace rovo::cells
