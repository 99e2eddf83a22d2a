// The arrow keys among the panel's real buttons, as they stand on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rvkigou/core/arrow_keys.h"
#include "rvkigou/core/symbol_table.h"

namespace rvkigou {
namespace {

struct Group {
  std::vector<Box> boxes;
  std::vector<std::string> names;
};

Group ButtonsOf(char letter, bool small) {
  Group group;
  for (const Symbol& symbol : Symbols()) {
    if (symbol.group != letter) continue;
    group.boxes.push_back(small ? symbol.small : symbol.large);
    group.names.push_back(small ? symbol.small_name : symbol.large_name);
  }
  return group;
}

std::string Target(const Group& group, const std::string& from, Arrow arrow) {
  for (size_t i = 0; i < group.names.size(); ++i) {
    if (group.names[i] == from) return group.names[ArrowTarget(group.boxes, i, arrow)];
  }
  return "no button " + from;
}

struct Move {
  char group;
  bool small;
  const char* from;
  Arrow arrow;
  const char* to;
};

constexpr Arrow L = Arrow::kLeft, R = Arrow::kRight, U = Arrow::kUp, D = Arrow::kDown;

TEST(ArrowKeys, MoveToTheNeighbourOnScreen) {
  const Move moves[] = {
      // 句点 疑問符 感嘆符 読点 / 長音 棒線 点線 波線 / 中点 空欄 小数点 位取り
      // ％ ＆ ＃ ＊ 数符 詩行符 文中注記符
      {'G', false, "btnKantanfu", R, "btnToten"},
      {'G', false, "btnKantanfu", L, "btnGimonfu"},
      {'G', false, "btnKantanfu", D, "btnTensen"},
      {'G', false, "btnToten", R, "btnTyoon"},    // on into the next row
      {'G', false, "btnKuten", L, "btnTyukifu"},  // round to the last
      {'G', false, "btnKuuran", D, "btnSufu"},    // the nearest middle below
      {'G', false, "btnKantanfu", U, "btnShigyofu"},
      {'G', true, "SpeedButton1", R, "SpeedButton3"},
      // １の点 ４の点 / ２の点 ５の点 / ３の点 ６の点
      {'D', false, "btn1noten", R, "btn4noten"},
      {'D', false, "btn1noten", D, "btn2noten"},
      {'D', false, "btn4noten", R, "btn2noten"},
      {'D', true, "SpeedButton50", D, "SpeedButton48"},
      // ← → ←→
      {'K', false, "btnHidariYajirushi", R, "btnMigiYajirushi"},
      {'K', false, "btnMigiYajirushi", L, "btnHidariYajirushi"},
      // ○ △ □ × / 他, on the small panel only
      {'C', true, "SpeedButton39", U, "SpeedButton5"},
      {'C', false, "btnHoka", R, "btnMaru"},
      // コンマ コロン セミコロン / ピリオド 疑問符 斜線 ...
      {'M', true, "SpeedButton24", R, "SpeedButton25"},
      {'M', false, "btnESemicoron", D, "btnESyasen"},
  };
  for (const Move& m : moves) {
    EXPECT_EQ(Target(ButtonsOf(m.group, m.small), m.from, m.arrow), m.to)
        << m.group << (m.small ? " small " : " large ") << m.from << " "
        << static_cast<int>(m.arrow);
  }
}

TEST(ArrowKeys, ReadingStartsTopLeft) {
  const std::pair<char, const char*> firsts[] = {
      {'G', "btnKuten"}, {'D', "btn1noten"}, {'K', "btnHidariYajirushi"}, {'M', "btnEConma"}};
  for (const auto& [letter, name] : firsts) {
    const Group group = ButtonsOf(letter, false);
    EXPECT_EQ(group.names[ReadingOrder(group.boxes).front()], name);
  }
}

// Right alone reaches every button of a group once and comes back, and Left
// undoes Right, in every group of both sizes.
TEST(ArrowKeys, RightVisitsEveryButtonAndLeftGoesBack) {
  for (const SymbolGroup& g : SymbolGroups()) {
    for (const bool small : {false, true}) {
      const Group group = ButtonsOf(g.letter, small);
      std::vector<bool> seen(group.boxes.size());
      size_t at = 0;
      for (size_t step = 0; step < group.boxes.size(); ++step) {
        seen[at] = true;
        const size_t next = ArrowTarget(group.boxes, at, Arrow::kRight);
        EXPECT_EQ(ArrowTarget(group.boxes, next, Arrow::kLeft), at) << g.letter;
        at = next;
      }
      EXPECT_EQ(at, 0u) << g.letter << small;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << g.letter << small;
    }
  }
}

}  // namespace
}  // namespace rvkigou
