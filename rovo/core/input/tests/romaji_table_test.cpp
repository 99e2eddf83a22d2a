// The romaji table read through its look-ups: typing each syllable's key
// gives its cells, and the reverse look-up of those cells finds a row again.
#include <gtest/gtest.h>

#include "rovo/core/input/key_conversion.h"
#include "rovo/core/input/romaji_table.h"
#include "rovo/core/input/syllables.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

class RomajiTableTest : public ::testing::Test {
 protected:
  std::string Type(const std::string& keys) {
    std::string pending, cells, echo;
    for (char ch : keys) converter.FeedKey(2, pending, cells, echo, ch);
    return cells;
  }

  testing::Sandbox sandbox;
  OptionStore options;
  KanaTranslator translator{options};
  std::string text;
  unsigned caret = 0;
  StringTarget target{text, caret};
  KeyConverter converter{translator, options, target};
};

TEST_F(RomajiTableTest, EverySyllableTypedInRomajiGivesItsCells) {
  auto table = RomajiTable();
  for (size_t i = kFirstSyllableRow; i <= kLastSyllableRow; ++i) {
    EXPECT_EQ(Type(table[i].key), table[i].cells) << "row " << i << " key " << table[i].key;
  }
}

TEST_F(RomajiTableTest, SmallLettersTypeAsCapitals) {
  EXPECT_EQ(Type("kya"), "@*");
  EXPECT_EQ(Type("Shi"), "\\");
}

TEST(RomajiReverseLookup, EverySyllablesCellsGiveAKanaKeyWhoseRowHasThem) {
  auto table = RomajiTable();
  for (size_t i = kFirstSyllableRow; i <= kLastSyllableRow; ++i) {
    std::string kana_key;
    ASSERT_TRUE(CellsToKanaKey(table[i].cells, kana_key)) << "row " << i;
    bool found = false;
    for (const RomajiRow& row : table) {
      found = found || (row.kana_key == kana_key && row.cells == table[i].cells);
    }
    EXPECT_TRUE(found) << "row " << i << " kana key " << kana_key;
  }
}

TEST(RomajiReverseLookup, GivesTheFirstRowsKanaKeyIgnoringCase) {
  struct Case {
    std::string cells, kana_key;
  } cases[] = {
      {"*", "\xB6"},        // ｶ
      {"@*", "\xB7\xAC"},   // ｷｬ
      {"\"*", "\xB6\xDE"},  // ｶﾞ
      {"q", "\xC3"},        // ﾃ
      {" ", " "},
  };
  for (const Case& c : cases) {
    std::string kana_key = "x";
    EXPECT_TRUE(CellsToKanaKey(c.cells, kana_key)) << c.cells;
    EXPECT_EQ(kana_key, "x" + c.kana_key) << c.cells;
  }
  std::string none;
  EXPECT_FALSE(CellsToKanaKey("ZZZZ", none));
}

TEST(SyllableCells, AreTheKanaTableWithoutTheExclamationCells) {
  struct Case {
    std::string cells;
    bool syllable;
  } cases[] = {{"*", true},  {"@*", true}, {"k", true},  {"\"*", true}, {"6", false},
               {"4", false}, {"#", false}, {";", false}, {"*1", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsSyllableCells(c.cells), c.syllable) << c.cells;
}

}  // namespace
}  // namespace rovo
