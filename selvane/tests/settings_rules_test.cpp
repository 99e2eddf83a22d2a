// The rules of the settings dialogs without a display: what the pages offer,
// which typed values are stored, and which user layouts are refused.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "selvane/settings_fields.h"
#include "selvane/user_layout.h"
#include "tests/support/sandbox.h"

namespace selvane {
namespace {

// The letter after "&", upper-cased.
char Shortcut(const char* label) {
  const std::string text(label);
  // Only a mark in parentheses counts: "ﾌｧｲﾙ桁数(&C)" gives 'C', and a label without "(&" gives 0.
  // Upper-casing makes c and C collide, as they do on the keyboard.
  const size_t mark = text.find("(&");
  return mark == std::string::npos ? 0 : static_cast<char>(std::toupper(text[mark + 2]));
}

// Looks at the ordinal alone, not at the access kind, and returns the first match. The reference
// points into the page's own table, so it outlives the loop. An unknown ordinal throws, which
// fails the test that asked.
const Field& FieldOf(const Page& page, int ordinal) {
  for (const Field& field : page.fields)
    if (field.ordinal == ordinal) return field;
  throw std::out_of_range("no field " + std::to_string(ordinal));
}

TEST(SettingsPages, EveryControlHasItsOwnShortcutAndChoicesMatchTheRange) {
  std::vector<const Page*> pages;
  for (int p = 0; p < kSettingsPageCount; ++p) pages.push_back(&SettingsPage(p));
  pages.push_back(&KanaExportPage());
  for (const Page* page : pages) {
    SCOPED_TRACE(page->title);
    std::set<char> shortcuts;
    for (const Field& field : page->fields) {
      const char key = Shortcut(field.label);
      EXPECT_NE(key, 0) << field.label;
      // insert reports false for a letter already on this page. The set is made anew for each
      // page, so different pages may reuse a letter.
      EXPECT_TRUE(shortcuts.insert(key).second) << field.label;
      EXPECT_EQ(PlainLabel(field.label).find('&'), std::string::npos) << field.label;
      if (field.control == Control::kChoice) {
        EXPECT_EQ(field.minimum, 0) << field.label;
        // A choice's value is its index, so three choices need the range 0..2.
        EXPECT_EQ(field.maximum + 1, static_cast<int>(field.choices.size())) << field.label;
      }
    }
    // The first page also holds the user layout's buttons and its reset (Z).
    if (page == &SettingsPage(0)) {
      // These go into the same set as the page's fields, so a layout button that shares a letter
      // with a field fails as well.
      for (int slot = 0; slot < kUserLayoutKeys; ++slot) {
        EXPECT_TRUE(shortcuts.insert(Shortcut(UserLayoutLabel(slot))).second) << slot;
      }
      EXPECT_TRUE(shortcuts.insert('Z').second);
    }
  }
}

TEST(SettingsPages, TheKanaExportDialogEditsEachRecordFieldOnce) {
  std::set<int> seen;
  for (const Field& field : KanaExportPage().fields) {
    EXPECT_EQ(field.access, Access::kRecord);
    seen.insert(field.ordinal);
  }
  // Twelve fields, matching the twelve integers of kana_export in the store file.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(PlainLabel(FieldOf(KanaExportPage(), 3).label), "ページ行を出力する");
  EXPECT_EQ(PlainLabel(FieldOf(KanaExportPage(), 6).label), "辞書検索用にかな書き出しを行う");
}

TEST(SettingsChecks, NumbersOutsideTheirRangeAreRefusedNamingTheField) {
  // The two fields differ in their lower limit: "1" is accepted for cells but refused for lines,
  // which start at 2. Surrounding spaces are accepted, a sign is not, and 99999999999 does not fit
  // an int, so it must be refused rather than wrap into the range.
  const Field& cells = FieldOf(SettingsPage(3), 56);
  const Field& lines = FieldOf(SettingsPage(3), 54);
  struct Case {
    const Field* field;
    const char* typed;
    std::optional<int> value;
  } cases[] = {
      {&cells, "32", 32},
      {&cells, " 7 ", 7},
      {&cells, "1", 1},
      {&cells, "99", 99},
      {&cells, "0", std::nullopt},
      {&cells, "100", std::nullopt},
      {&cells, "", std::nullopt},
      {&cells, "3a", std::nullopt},
      {&cells, "-5", std::nullopt},
      {&cells, "+5", std::nullopt},
      {&lines, "1", std::nullopt},
      {&lines, "2", 2},
      {&cells, "99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const NumberCheck check = CheckNumber(*c.field, c.typed);
    EXPECT_EQ(check.value, c.value);
    if (!c.value) {
      EXPECT_NE(check.message.find("「" + PlainLabel(c.field->label) + "」"), std::string::npos);
      // The lower limit comes from the field, so the expected text is "1 から 99" for cells and "2
      // から 99" for lines.
      EXPECT_NE(check.message.find(std::to_string(c.field->minimum) + " から 99"),
                std::string::npos)
          << check.message;
    }
  }
}

TEST(SettingsChecks, FoldersMustExistAndTextsFitTheStore) {
  rovo::testing::Sandbox sandbox;
  // 103 is a folder field and 113 free text, so only the first is looked up on disk. The command
  // line below passes although no such path exists.
  const Field& data = FieldOf(SettingsPage(4), 103);
  const Field& speaker = FieldOf(SettingsPage(4), 113);
  EXPECT_EQ(CheckText(data, ""), "");
  EXPECT_EQ(CheckText(data, sandbox.root() + "/"), "");
  const std::string missing = sandbox.root() + "/nowhere/";
  EXPECT_EQ(CheckText(data, missing),
            "「データフォルダ」のフォルダ「" + missing + "」が見つかりません。");
  EXPECT_EQ(CheckText(speaker, "espeak-ng -v ja"), "");
  // The store keeps 260 bytes including the terminator, so 259 characters are the longest that
  // survive uncut and 260 are refused.
  EXPECT_EQ(CheckText(speaker, std::string(259, 'x')), "");
  EXPECT_NE(CheckText(speaker, std::string(260, 'x')).find("「読み上げコマンド」が長すぎます"),
            std::string::npos);
}

// Slots 0 to 5 are the six dots, 6 and 7 are commands. An empty message means the key is accepted.
// Dots need a character key, while commands also take Enter, BackSpace or the keypad.
TEST(UserLayout, KeysAreCheckedAsTheyAreAssigned) {
  struct Case {
    int slot;
    uint8_t key;
    const char* message;
  } cases[] = {
      {0, 'Q', ""},
      {0, 'F', ""},  // its own key again
      {0, 'D', "Dキーは「２の点」に割り当てられています。"},
      {6, 'L', "Lキーは「６の点」に割り当てられています。"},
      {6, 0x0D, ""},  // Enter as "next line start"
      {7, 0x08, ""},  // BackSpace as "delete left"
      {2, 0x64, "「３の点」には文字、数字、記号のキーを割り当ててください。"},
      {7, 0x64, ""},  // keypad 4 for a command key
      {3, 0xBC, ""},  // the comma key
      {1, 0x1B, "Escキーは割り当てられません。"},
      {6, 0x10, "Shiftキーは割り当てられません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.key));
    // Each case is checked against the unchanged default layout, so an accepted key does not
    // affect the cases after it.
    EXPECT_EQ(CheckKeyForSlot(kDefaultUserLayout, c.slot, c.key), c.message);
  }
}

TEST(UserLayout, AWholeLayoutNeedsSixDistinctDotKeys) {
  EXPECT_EQ(CheckUserLayout(kDefaultUserLayout), "");
  UserLayout two_on_one = kDefaultUserLayout;
  // Slot 0 already has F, so dots 1 and 5 now clash; the message names the lower slot first.
  two_on_one[4] = 'F';
  EXPECT_EQ(CheckUserLayout(two_on_one),
            "「１の点」と「５の点」に同じキー（F）が割り当てられています。");
  UserLayout commands_alike = kDefaultUserLayout;
  // Command keys must differ from each other too, even though Enter alone would be accepted for
  // slot 6.
  commands_alike[6] = commands_alike[7] = 0x0D;
  EXPECT_EQ(CheckUserLayout(commands_alike),
            "「次行頭」と「左１削」に同じキー（Enter）が割り当てられています。");
  UserLayout missing_dot = kDefaultUserLayout;
  // Zero stands for no key, which a dot may not have.
  missing_dot[5] = 0;
  EXPECT_EQ(CheckUserLayout(missing_dot), "「６の点」のキーが決まっていません。");
}

TEST(UserLayout, KeysHaveNamesAUserKnows) {
  EXPECT_EQ(KeyName('F'), "F");
  EXPECT_EQ(KeyName('7'), "7");
  EXPECT_EQ(KeyName(0x61), "テンキー1");
  EXPECT_EQ(KeyName(0x0D), "Enter");
  EXPECT_EQ(KeyName(0x71), "F2");
  EXPECT_EQ(KeyName(0), "なし");
  // A code without a name of its own falls back to its two hex digits.
  EXPECT_EQ(KeyName(0xF0), "キーF0");
}

}  // namespace
}  // namespace selvane
