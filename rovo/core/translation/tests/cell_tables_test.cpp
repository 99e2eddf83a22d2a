// The data module itself: the tables agree with each other, and every
// character either converter can write has a two-byte Shift-JIS form.
#include "rovo/core/translation/cell_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/codec.h"

namespace rovo::cells {
namespace {

// Guards the plain characters, which are typed by hand in the voicing rows, against drifting from
// the single readings. Cell 'C' is the one exception: its voiced form ヴ is katakana, so its plain
// form is ウ and not the hiragana う.
TEST(CellTables, PlainKanaOfAVoicedKanaIsTheSingleReadingOfItsPartner) {
  for (int b = 0; b < 256; ++b) {
    if (const VoicedKana& v = kTables.voicing[b]; v.voiced) {
      EXPECT_EQ(v.plain, b == 'C' ? u'ウ' : kTables.single[b]) << "cell " << b;
    }
    if (const VoicedKana& v = kTables.semi_voicing[b]; v.voiced) {
      EXPECT_EQ(v.plain, kTables.single[b]) << "cell " << b;
    }
  }
}

// Counts the filled slots, not the source rows. Two rows for the same cell would share one slot
// and make the number fall short, which the compiler would not notice. Adding a row means raising
// the number here.
TEST(CellTables, TablesHoldEveryRow) {
  // One lambda serves the three element types, and the first character of an entry decides whether
  // it is filled.
  auto count = [](const auto& table) {
    int n = 0;
    for (const auto& entry : table) {
      if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, KanaPair>) {
        n += entry.first != 0;
      } else if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, VoicedKana>) {
        n += entry.voiced != 0;
      } else {
        n += entry != 0;
      }
    }
    return n;
  };
  // 64 cells less the blank and eight rule cells, plus the two kana-input bytes.
  EXPECT_EQ(count(kTables.single), 64 - 9 + 2);
  EXPECT_EQ(count(kTables.voicing), 21);
  EXPECT_EQ(count(kTables.semi_voicing), 5);
  EXPECT_EQ(count(kTables.contraction), 29);
  EXPECT_EQ(count(kTables.voiced_contraction), 15);
  EXPECT_EQ(count(kTables.semi_voiced_contraction), 6);
  EXPECT_EQ(count(kTables.special), 16);
  EXPECT_EQ(count(kTables.voiced_special), 9);
  EXPECT_EQ(count(kTables.voiced_contracted_special), 3);
  EXPECT_EQ(count(kTables.digit), 10);
  // 94 entries, 0x21 to 0x7E; the blank has none.
  EXPECT_EQ(count(kTables.braille_font), 0x7E - 0x20);
}

TEST(CellTables, NoRuleCellHasAReadingOfItsOwn) {
  for (char cell : {' ', '#', ',', '-', '.', '7', '8', '^', '_'}) {
    EXPECT_EQ(kTables.single[static_cast<uint8_t>(cell)], 0) << cell;
  }
}

// Glyphs start at U+E000, which Shift-JIS places at F040. '^' is 0x3E further and lands on F07E;
// '_' comes next but lands on F080, because 7F is not a valid second byte.
TEST(CellTables, GlyphsAreTheUserDefinedCharactersOfShiftJis) {
  EXPECT_EQ(platform::Utf16ToSjis(std::u16string(1, Glyph(' '))), "\xF0\x40");
  EXPECT_EQ(platform::Utf16ToSjis(std::u16string(1, Glyph('#'))), "\xF0\x43");
  EXPECT_EQ(platform::Utf16ToSjis(std::u16string(1, Glyph('^'))), "\xF0\x7E");
  EXPECT_EQ(platform::Utf16ToSjis(std::u16string(1, Glyph('_'))), "\xF0\x80");
}

TEST(CellTables, EveryOutputCharacterIsOneDoubleByteShiftJisCharacter) {
  std::set<char16_t> seen;
  ForEachOutputCharacter([&](char16_t ch) { seen.insert(ch); });
  // Guards against an enumeration that yields little or nothing, which would let the loop below
  // pass without testing much.
  EXPECT_GT(seen.size(), 250u);
  for (char16_t ch : seen) {
    std::string sjis = platform::Utf16ToSjis(std::u16string(1, ch));
    // ASSERT rather than EXPECT, because the next check reads sjis[0].
    ASSERT_EQ(sjis.size(), 2u) << "U+" << std::hex << static_cast<int>(ch);
    EXPECT_TRUE(platform::IsSjisLeadByte(static_cast<unsigned char>(sjis[0])));
    EXPECT_EQ(platform::SjisToUtf16(sjis), std::u16string(1, ch));
  }
}

}  // namespace
}  // namespace rovo::cells
