// The romaji table against its syllables written out by hand: the rows
// hold them, typing each key gives its cells, and the reverse look-up of
// those cells gives the kana key of the first syllable that has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "platform/codec.h"
#include "rovo/core/input/key_conversion.h"
#include "rovo/core/input/romaji_table.h"
#include "rovo/core/input/syllables.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

// The syllables as the romaji table has them, written out by hand: key,
// kana key (half-width katakana), cells; the oracle of the tests below.
constexpr const char* kSyllables = R"rows(
A ｱ A; I ｲ B; U ｳ C; E ｴ F; O ｵ I; KA ｶ *; KI ｷ <; KU ｸ %
KE ｹ $; KO ｺ [; SA ｻ :; SI ｼ \; SU ｽ ?; SE ｾ ]; SO ｿ W; TA ﾀ O
TI ﾁ R; TU ﾂ N; TE ﾃ Q; TO ﾄ T; NA ﾅ K; NI ﾆ L; NU ﾇ M; NE ﾈ P
NO ﾉ S; HA ﾊ U; HI ﾋ V; HU ﾌ X; HE ﾍ &; HO ﾎ !; MA ﾏ Z; MI ﾐ (
MU ﾑ Y; ME ﾒ =; MO ﾓ ); YA ﾔ /; YI ｲ 2; YU ﾕ +; YE ｴ 6; YO ﾖ >
RA ﾗ E; RI ﾘ H; RU ﾙ D; RE ﾚ G; RO ﾛ J; WA ﾜ '; WO ｦ 9; GA ｶﾞ "*
GI ｷﾞ "<; GU ｸﾞ "%; GE ｹﾞ "$; GO ｺﾞ "[; ZA ｻﾞ ":; ZI ｼﾞ "\; ZU ｽﾞ "?; ZE ｾﾞ "]
ZO ｿﾞ "W; DA ﾀﾞ "O; DI ﾁﾞ "R; DU ﾂﾞ "N; DE ﾃﾞ "Q; DO ﾄﾞ "T; BA ﾊﾞ "U; BI ﾋﾞ "V
BU ﾌﾞ "X; BE ﾍﾞ "&; BO ﾎﾞ "!; PA ﾊﾟ ,U; PI ﾋﾟ ,V; PU ﾌﾟ ,X; PE ﾍﾟ ,&; PO ﾎﾟ ,!
KYA ｷｬ @*; KYU ｷｭ @%; KYE ｷｪ @$; KYO ｷｮ @[; KWA ｸｧ 5*; KWI ｸｨ 5<; KWE ｸｪ 5$; KWO ｸｫ 5[
QA ｸｧ 5*; QI ｸｨ 5<; QE ｸｪ 5$; QO ｸｫ 5[; SYA ｼｬ @:; SYU ｼｭ @?; SYE ｼｪ @]; SYO ｼｮ @W
SHA ｼｬ @:; SHI ｼ \; SHU ｼｭ @?; SHE ｼｪ @]; SHO ｼｮ @W; CHA ﾁｬ @O; CHI ﾁ R; CHU ﾁｭ @N
CHE ﾁｪ @Q; CHO ﾁｮ @T; CYA ﾁｬ @O; CYU ﾁｭ @N; CYE ﾁｪ @Q; CYO ﾁｮ @T; THA ﾀ O; THI ﾃｨ @R
THU ﾃｭ .N; THE ﾃ Q; THO ﾄｩ 5N; TYA ﾁｬ @O; TYU ﾁｭ @N; TYE ﾁｪ @Q; TYO ﾁｮ @T; TSA ﾂｧ 5O
TSI ﾂｨ 5R; TSU ﾂ N; TSE ﾂｪ 5Q; TSO ﾂｫ 5T; NYA ﾆｬ @K; NYU ﾆｭ @M; NYE ﾆｪ @P; NYO ﾆｮ @S
FA ﾌｧ 5U; FI ﾌｨ 5V; FU ﾌ X; FE ﾌｪ 5&; FO ﾌｫ 5!; HYA ﾋｬ @U; HYU ﾋｭ @X; HYE ﾋｪ @&
HYO ﾋｮ @!; MYA ﾐｬ @Z; MYU ﾐｭ @Y; MYO ﾐｮ @); RYA ﾘｬ @E; RYU ﾘｭ @D; RYO ﾘｮ @J; GYA ｷﾞｬ ^*
GYU ｷﾞｭ ^%; GYE ｸﾞｪ 4$; GYO ｷﾞｮ ^[; GWA ｸﾞｧ 4*; GWI ｸﾞｨ 4<; GWU ｸﾞ "%; GWE ｸﾞｪ 4$; GWO ｸﾞｫ 4[
JA ｼﾞｬ ^:; JI ｼﾞ "\; JU ｼﾞｭ ^?; JE ｼﾞｪ ^]; JO ｼﾞｮ ^W; JYA ｼﾞｬ ^:; JYU ｼﾞｭ ^?; JYE ｼﾞｪ ^]
JYO ｼﾞｮ ^W; ZYA ｼﾞｬ ^:; ZYU ｼﾞｭ ^?; ZYE ｼﾞｪ ^]; ZYO ｼﾞｮ ^W; DYA ﾁﾞｬ ^O; DYI ﾁﾞ "R; DYU ﾁﾞｭ ^N
DYO ﾁﾞｮ ^T; DHA ﾀﾞ "O; DHI ﾃﾞｨ ^R; DHU ﾃﾞｭ _N; DHE ﾃﾞ "Q; DHO ﾄﾞ "T; BYA ﾋﾞｬ ^U; BYU ﾋﾞｭ ^X
BYE ｳﾞｪ 4&; BYO ﾋﾞｮ ^!; PYA ﾋﾟｬ .U; PYU ﾋﾟｭ .X; PYO ﾋﾟｮ .!; VA ｳﾞｧ 4U; VI ｳﾞｨ 4V; VU ｳﾞ "C
VE ｳﾞｪ 4&; VO ｳﾞｫ 4!; YHE ｲｪ @F; WHI ｳｨ 5B; WHE ｳｪ 5F; WHO ｳｫ 5I; VYO ｳﾞｮ _>; SFI ｽｨ @\
ZFI ｽﾞｨ ^\; DWU ﾄﾞｩ 4N; FYU ﾌｭ .+; FYO ﾌｮ .>; BHU ｳﾞｭ _+; LTU ｯ 1; XTU ｯ 1; NN ﾝ 0
)rows";

struct Syllable {
  std::string key, kana_key, cells;  // kana key in the table's single bytes
};

std::vector<Syllable> Syllables() {
  std::vector<Syllable> all;
  std::istringstream text(kSyllables);
  for (std::string line; std::getline(text, line);) {
    for (size_t start = 0; start < line.size();) {
      size_t end = line.find("; ", start);
      if (end == std::string::npos) end = line.size();
      std::istringstream entry(line.substr(start, end - start));
      Syllable s;
      entry >> s.key >> s.kana_key >> s.cells;
      s.kana_key = platform::Utf8ToSjis(s.kana_key);
      all.push_back(s);
      start = end + 2;
    }
  }
  return all;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(RomajiTable, RowsOneTo192AreTheSyllablesInTheirOrder) {
  const auto syllables = Syllables();
  ASSERT_EQ(syllables.size(), kLastSyllableRow - kFirstSyllableRow + 1);
  auto table = RomajiTable();
  ASSERT_EQ(table.size(), kRomajiRowCount);
  for (size_t i = 0; i < syllables.size(); ++i) {
    const RomajiRow& row = table[kFirstSyllableRow + i];
    const Syllable& s = syllables[i];
    EXPECT_EQ(Upper(row.key), s.key) << "row " << kFirstSyllableRow + i;
    EXPECT_EQ(row.kana_key, s.kana_key) << "row " << kFirstSyllableRow + i << " " << s.key;
    EXPECT_EQ(row.cells, s.cells) << "row " << kFirstSyllableRow + i << " " << s.key;
  }
}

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
  for (const Syllable& s : Syllables()) EXPECT_EQ(Type(s.key), s.cells) << s.key;
}

TEST_F(RomajiTableTest, SmallLettersTypeAsCapitals) {
  EXPECT_EQ(Type("kya"), "@*");
  EXPECT_EQ(Type("Shi"), "\\");
}

TEST(RomajiReverseLookup, EverySyllablesCellsGiveTheKanaKeyOfTheFirstSyllableWithThem) {
  const auto syllables = Syllables();
  for (const Syllable& s : syllables) {
    const auto first = std::find_if(syllables.begin(), syllables.end(),
                                    [&](const Syllable& t) { return t.cells == s.cells; });
    std::string kana_key;
    ASSERT_TRUE(CellsToKanaKey(s.cells, kana_key)) << s.key;
    EXPECT_EQ(kana_key, first->kana_key) << s.key << " " << s.cells;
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
