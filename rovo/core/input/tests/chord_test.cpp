// Six-dot chords: key downs and ups in the order a hand makes them.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "rovo/core/input/chord.h"

namespace rovo {
namespace {

// One key going down or up. For letters the virtual-key code equals the upper-case ASCII code,
// which lets the cases write 'F'.
struct KeyEvent {
  bool down;
  uint8_t key;
};
KeyEvent Down(uint8_t key) {
  return {true, key};
}
KeyEvent Up(uint8_t key) {
  return {false, key};
}

// The cells the events complete, in order.
std::string Play(int layout, const std::vector<KeyEvent>& events, const SixKeyRecord& user = {}) {
  // The keys and the chord state last for the whole event list, so one call can play several
  // chords in a row.
  SixDotKeys keys = DotKeysOfLayout(layout, user);
  ChordWords words;
  std::string cells;
  for (const KeyEvent& e : events) {
    // Keys that form no chord in this layout never reach the chord functions. A does reach them in
    // layout 0, although it is no dot key there.
    if (!TakesPartInChord(e.key, layout)) continue;
    if (e.down) {
      ChordKeyDown(words, keys, e.key);
    } else if (std::optional<char> cell = ChordKeyUp(words, keys, e.key)) {
      // A chord gives one cell however many keys are released: F and J, dots 1 and 4, give a
      // single C.
      cells.push_back(*cell);
    }
  }
  return cells;
}

// All cases use layout 0, where F, D, S, J, K, L are dots 1 to 6. S with L is therefore dots 3 and
// 6, the cell '-'.
TEST(Chord, PressedTogetherReleasedInAnyOrder) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    std::string cells;
  } cases[] = {
      {"dots 1 and 4, released in press order", {Down('F'), Down('J'), Up('F'), Up('J')}, "C"},
      {"dots 1 and 4, released the other way", {Down('F'), Down('J'), Up('J'), Up('F')}, "C"},
      {"overlapping presses are one chord", {Down('F'), Down('D'), Up('F'), Up('D')}, "B"},
      {"auto-repeat changes nothing",
       {Down('F'), Down('F'), Down('F'), Down('D'), Down('D'), Up('D'), Up('F')},
       "B"},
      {"two chords one after another",
       {Down('F'), Up('F'), Down('S'), Down('L'), Up('L'), Up('S')},
       "A-"},
      {"all six dots",
       {Down('F'), Down('D'), Down('S'), Down('J'), Down('K'), Down('L'), Up('L'), Up('K'), Up('J'),
        Up('S'), Up('D'), Up('F')},
       "="},
      {"a key outside the layout is ignored", {Down('A'), Down('F'), Up('A'), Up('F')}, "A"},
      {"a release without a press completes nothing", {Up('F')}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(0, c.events), c.cells) << c.name;
}

// Each layout's dot keys pressed one by one give the six single-dot cells.
TEST(Chord, EveryLayoutTypesEachDot) {
  const SixKeyRecord user = {'Q', 'W', 'E', 'I', 'O', 'P', 'N', 'B'};
  const std::string single_dots = "A1'@\",";  // dots 1..6
  // The range runs through kUserLayout, so the user record is tested along with the six fixed
  // layouts.
  for (int layout = 0; layout <= kUserLayout; ++layout) {
    SixDotKeys keys = DotKeysOfLayout(layout, user);
    std::vector<KeyEvent> events;
    for (uint8_t key : keys.dots) {
      events.push_back(Down(key));
      // Releasing each key before the next goes down keeps every chord to one dot, so the cells
      // come out in dot order.
      events.push_back(Up(key));
    }
    EXPECT_EQ(Play(layout, events, user), single_dots) << "layout " << layout;
  }
}

TEST(Chord, KeypadLayoutsChordWithKeypadKeys) {
  // Keypad 1, 2, 4 in layout 5 are dots 1, 2, 4: the cell F.
  EXPECT_EQ(Play(5, {Down(0x61), Down(0x62), Down(0x64), Up(0x62), Up(0x61), Up(0x64)}), "F");
  // The same keypad key counts in layout 5 but not in layout 0. 0x6B, keypad plus, is dot 6 of
  // layout 4.
  EXPECT_FALSE(TakesPartInChord(0x61, 0));
  EXPECT_TRUE(TakesPartInChord(0x6B, 4));
}

TEST(Chord, CommandKeysOfTheLayouts) {
  // The last two keys differ from N and B, so mixing up the user record with layouts 2 and 3 would
  // show.
  const SixKeyRecord user = {'Q', 'W', 'E', 'I', 'O', 'P', 0x0D, 0x08};
  struct Case {
    int layout;
    uint8_t next_line, delete_left;
  } cases[] = {{0, 0, 0}, {2, 'N', 'B'}, {3, 'N', 'B'}, {5, 0, 0}, {6, 0x0D, 0x08}};
  // A 0 in the cases means that the layout has no key for that command.
  for (const Case& c : cases) {
    SixDotKeys keys = DotKeysOfLayout(c.layout, user);
    EXPECT_EQ(keys.next_line_key, c.next_line) << c.layout;
    EXPECT_EQ(keys.delete_left_key, c.delete_left) << c.layout;
  }
}

TEST(Chord, EveryDotPatternHasItsOwnCell) {
  std::set<char> cells;
  // A set keeps equal cells once, so it reaches 64 only if no two patterns share a cell.
  for (uint8_t dots = 0; dots < 64; ++dots) cells.insert(CellOfDots(dots));
  EXPECT_EQ(cells.size(), 64u);
  EXPECT_EQ(CellOfDots(0), ' ');
  EXPECT_EQ(CellOfDots(0b111111), '=');
  EXPECT_EQ(CellOfDots(0b110011), '\\');  // dots 1, 2, 5, 6
}

}  // namespace
}  // namespace rovo
