// The symbol table as data: every symbol's posted keys, typed through the
// editor's own romaji input, give that symbol's cells; both buttons of a
// symbol find the same row.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/input/typing_keys.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/window/window_messages.h"
#include "rvkigou/core/symbol_table.h"

namespace rvkigou {
namespace {

// The cells each symbol must type, by its large button.
// clang-format off
const std::map<std::string, std::string> kExpectedCells = {
    {"btnTasu", "5"},
    {"btnHiku", "9"},
    {"btnKakeru", "*"},
    {"btnWaru", "//"},
    {"BtnGaijifu", ";"},
    {"btnOmojifu", ","},
    {"btnKomojifu", "^"},
    {"btnGaiinfuHiraki", "8"},
    {"btnGaiinfuToji", "0"},
    {"btnMaru", "\"Z"},
    {"btnSankaku", "\"("},
    {"btnShikaku", "\"Y"},
    {"btnBatu", "\"="},
    {"btnHoka", "\")"},
    {"btn1noten", "A"},
    {"btn2noten", "1"},
    {"btn3noten", "'"},
    {"btn4noten", "@"},
    {"btn5noten", "\""},
    {"btn6noten", ","},
    {"btnDai1KatukoHiraki", "7"},
    {"btnDai1KatukoToji", "7"},
    {"btnDai2KatukoHiraki", "\"7"},
    {"btnDai2KatukoToji", "71"},
    {"btn2jyuKatukoHiraki", ";7"},
    {"btn2jyuKatukoToji", "72"},
    {"btnDai1KagiHiraki", "-"},
    {"btnDai1KagiToji", "-"},
    {"btnDai2KagiHiraki", ";'"},
    {"btnDai2KagiToji", ",2"},
    {"btn2jyuKagiHiraki", ";-"},
    {"btn2jyuKagiToji", "-2"},
    {"btnKantanfu", "6"},
    {"btnGimonfu", "5"},
    {"btnToten", ";"},
    {"btnKuten", "4"},
    {"btnSufu", "#"},
    {"btnTyoon", "3"},
    {"btnTensen", "111"},
    {"btnBosen", "33"},
    {"btnHasen", "--"},
    {"btnAnpasando", ";&"},
    {"btnPasent", ";P"},
    {"btnShapu", ";%"},
    {"btnAsutarisuku", ";*"},
    {"btnShigyofu", "_"},
    {"btnTyukifu", ";2"},
    {"btnKuuran", "_XXL"},
    {"btnSyousuten", "1"},
    {"btnKuraidori", "'"},
    {"btnTyuten", "\""},
    {"btnDai1Hoshi", "99"},
    {"btnDai2Hoshi", "55"},
    {"btnDai3Hoshi", ",5"},
    {"btnDai1ShijifuHiraki", "\"-"},
    {"btnDai1ShijifuToji", "-1"},
    {"btnDai2ShijifuHiraki", "\"--"},
    {"btnDai2ShijifuToji", "--1"},
    {"btnDai3ShijifuHiraki", ";--"},
    {"btnDai3ShijifuToji", "--2"},
    {"btnDai1Komidashifu", ",-"},
    {"btnDai2Komidashifu", "\"1"},
    {"btnMigiYajirushi", "33O"},
    {"btnHidariYajirushi", "[33"},
    {"btnRyoYajirushi", "[33O"},
    {"btnDai1Tunagifu", "-"},
    {"btnDai2Tunagifu", ",'"},
    {"btnESemicoron", "2"},
    {"btnESyasen", "/"},
    {"btnEItarituku", "."},
    {"btnEDashu", "--"},
    {"btnEConma", "1"},
    {"btnEPiriodo", "4"},
    {"btnEGimonfu", "8"},
    {"btnEAposutorofi", "'"},
    {"btnEHaifun", "-"},
    {"btnEKakukatukoHiraki", ",7"},
    {"btnEKakukatukoToji", "7'"},
    {"btnInnacotesyonHiraki", ",8"},
    {"btnInnacotesyonToji", "0'"},
    {"btnECoron", "3"},
};
// clang-format on

std::string TypeInRomaji(const Symbol& symbol) {
  // A new document for each symbol, so no cells or half-typed romaji carry over from the one
  // before.
  rovo::testing::DocumentFixture f;
  f.Set({32, 22, false, 20}, {""});
  // Method 2 is the romaji input.
  f.document.SetInputMethod(2);
  rovo::KanaTranslator translator(f.options);
  rovo::IndicatorRules no_indicators;
  // Lives outside the loop and goes into each call, so romaji letters can build up over several
  // keys.
  std::string pending;
  for (const PostedKey& key : PostedKeys(symbol)) {
    // A key down carries a key code, which the Japanese keyboard layout turns into a character,
    // while a posted character is used as it is. A code the layout does not know is typed as a
    // zero character.
    const char ch = key.kind == PostedKey::kKeyDown
                        ? rovo::JapaneseLayoutCharacter(key.code).value_or('\0')
                        : static_cast<char>(key.code);
    rovo::TypeKeyboardCharacter(f.document, translator, no_indicators, pending, ch);
  }
  return f.Lines().at(0);
}

// Equal counts, together with a lookup of each symbol by its large name, tie the two tables to
// each other: a symbol added to one of them alone fails here. As an example, btnTensen posts two
// key downs and has to end as the three cells 111.
TEST(SymbolTable, EverySymbolTypesItsCellsThroughTheRomajiInput) {
  ASSERT_EQ(kExpectedCells.size(), Symbols().size());
  for (const Symbol& symbol : Symbols()) {
    // Adds the button name to a failure, which would otherwise not say which symbol of the loop it
    // came from.
    SCOPED_TRACE(symbol.large_name);
    // Stops the test with a message before at() below would throw for a missing name.
    ASSERT_TRUE(kExpectedCells.count(symbol.large_name));
    EXPECT_EQ(TypeInRomaji(symbol), kExpectedCells.at(symbol.large_name));
  }
}

// The lookup is compared by address, so it must return the row in the table itself and not a copy.
// Large and small names go into one set, so a name used in both panels counts as a duplicate too.
TEST(SymbolTable, BothButtonsOfASymbolFindItsRowAndNamesAreUnique) {
  std::set<std::string> names;
  for (const Symbol& symbol : Symbols()) {
    EXPECT_EQ(FindSymbolByButton(symbol.large_name), &symbol);
    EXPECT_EQ(FindSymbolByButton(symbol.small_name), &symbol);
    // insert() gives false in second when the name is already there.
    EXPECT_TRUE(names.insert(symbol.large_name).second) << symbol.large_name;
    EXPECT_TRUE(names.insert(symbol.small_name).second) << symbol.small_name;
  }
  EXPECT_EQ(FindSymbolByButton("btnclose"), nullptr);
  EXPECT_EQ(FindSymbolByButton("btntasu"), nullptr);  // names compare case-sensitively
}

TEST(SymbolTable, PostedKeysReadCharactersAndKeyDowns) {
  const Symbol& dot_line = *FindSymbolByButton("btnTensen");
  // Key codes, not characters: the two kinds travel as different messages, and a key code has its
  // meaning only through the keyboard layout.
  EXPECT_EQ(PostedKeys(dot_line),
            (std::vector<PostedKey>{{PostedKey::kKeyDown, 0xC0}, {PostedKey::kKeyDown, 0xBE}}));
  const Symbol& second_bracket = *FindSymbolByButton("SpeedButton53");
  // '\\' is a single backslash, so this symbol is typed as two backslashes and an opening
  // parenthesis, three characters in all.
  EXPECT_EQ(PostedKeys(second_bracket), (std::vector<PostedKey>{{PostedKey::kCharacter, '\\'},
                                                                {PostedKey::kCharacter, '\\'},
                                                                {PostedKey::kCharacter, '('}}));
}

// An accessible name is the symbol's caption followed by a comma and the group's caption. When the
// group has no caption the comma is left out as well.
TEST(SymbolTable, ButtonsAreNamedForScreenReadersAndSitInsideTheirGroups) {
  EXPECT_EQ(AccessibleName(*FindSymbolByButton("btnDai2Komidashifu")), "第２小見出符, 小見出符");
  EXPECT_EQ(AccessibleName(*FindSymbolByButton("btnKuten")), "句点(。)");  // group without caption
  // The second argument picks the panel: true gives the small panel's caption, here with narrow
  // brackets, and false the large one's with wide brackets.
  EXPECT_STREQ(CaptionFor(*FindSymbolByButton("btnECoron"), true), "コロン(：)");
  EXPECT_STREQ(CaptionFor(*FindSymbolByButton("btnECoron"), false), "コロン（：）");
  for (const Symbol& symbol : Symbols()) {
    const SymbolGroup& group = GroupOf(symbol);
    // Checks the large and the small layout in one loop. A button's box is measured from its
    // group's corner and not from the panel's, so it is compared with the group's size alone. Only
    // the first pair spells out its type; the second takes it over.
    for (auto [box, parent] : {std::pair{symbol.large, group.large}, {symbol.small, group.small}}) {
      EXPECT_LE(box.left + box.width, parent.width) << symbol.large_name;
      // Up to 6 pixels beyond the group's lower edge are allowed; the right edge above has no such
      // margin.
      EXPECT_LE(box.top + box.height, parent.height + 6) << symbol.large_name;
    }
  }
}

}  // namespace
}  // namespace rvkigou
