/*
 * Maps layouts to the keys that stand for dots, and sets of dots to cells. DotKeysOfLayout takes
 * the keys from the fixed table or the user record, of which SixDotKeyTable keeps a copy.
 * TakesPartInChord tells which keys count in a layout, and CellOfDots reads a table that is built
 * at compile time by inverting the list of cells and their dots.
 */
#include "rovo/core/input/six_dot_layout.h"

#include <algorithm>
#include <string_view>

#include "rovo/core/settings/option_store.h"

namespace rovo {
namespace {

constexpr uint8_t kKeypad0 = 0x60, kKeypadLast = 0x6F, kKeypadPlus = 0x6B;

// The row is the layout number and the column is the dot number less one; layouts 0 and 1 swap the
// hands.
constexpr std::array<std::array<uint8_t, 6>, 6> kFixedLayouts = {{
    {'F', 'D', 'S', 'J', 'K', 'L'},
    {'J', 'K', 'L', 'F', 'D', 'S'},
    {'O', 'K', 'M', 'E', 'F', 'V'},
    {'E', 'F', 'V', 'O', 'K', 'M'},
    {0x64, 0x61, 0x60, 0x65, 0x66, kKeypadPlus},
    {0x61, 0x62, 0x63, 0x64, 0x65, 0x66},
}};

// Each cell with its dots, as the braille computer code assigns them.
struct CellDots {
  char cell;
  std::string_view dots;
};
constexpr CellDots kCellDots[] = {
    {' ', ""},      {'!', "2346"},  {'"', "5"},     {'#', "3456"},  {'$', "1246"}, {'%', "146"},
    {'&', "12346"}, {'\'', "3"},    {'(', "12356"}, {')', "23456"}, {'*', "16"},   {'+', "346"},
    {',', "6"},     {'-', "36"},    {'.', "46"},    {'/', "34"},    {'0', "356"},  {'1', "2"},
    {'2', "23"},    {'3', "25"},    {'4', "256"},   {'5', "26"},    {'6', "235"},  {'7', "2356"},
    {'8', "236"},   {'9', "35"},    {':', "156"},   {';', "56"},    {'<', "126"},  {'=', "123456"},
    {'>', "345"},   {'?', "1456"},  {'@', "4"},     {'A', "1"},     {'B', "12"},   {'C', "14"},
    {'D', "145"},   {'E', "15"},    {'F', "124"},   {'G', "1245"},  {'H', "125"},  {'I', "24"},
    {'J', "245"},   {'K', "13"},    {'L', "123"},   {'M', "134"},   {'N', "1345"}, {'O', "135"},
    {'P', "1234"},  {'Q', "12345"}, {'R', "1235"},  {'S', "234"},   {'T', "2345"}, {'U', "136"},
    {'V', "1236"},  {'W', "2456"},  {'X', "1346"},  {'Y', "13456"}, {'Z', "1356"}, {'[', "246"},
    {'\\', "1256"}, {']', "12456"}, {'^', "45"},    {'_', "456"}};
static_assert(std::size(kCellDots) == 64);

constexpr std::array<char, 64> BuildCellOfDots() {
  std::array<char, 64> table{};
  for (const CellDots& entry : kCellDots) {
    unsigned mask = 0;
    // Dot 1 sets bit 0, so F with dots 124 gives 1 + 2 + 8 = 11 and lands in slot 11.
    for (char dot : entry.dots) mask |= 1u << (dot - '1');
    table[mask] = entry.cell;
  }
  return table;
}
constexpr std::array<char, 64> kCellOfDots = BuildCellOfDots();

}  // namespace

SixDotKeys DotKeysOfLayout(int layout, const SixKeyRecord& user) {
  SixDotKeys keys;
  if (layout == kUserLayout) {
    std::copy_n(user.begin(), 6, keys.dots.begin());
    keys.next_line_key = user[6];
    keys.delete_left_key = user[7];
    return keys;
  }
  // Clamping keeps the index inside the table: -1 gives layout 0 and 7 gives layout 5. The command
  // keys stay 0 unless set below.
  keys.dots = kFixedLayouts[static_cast<size_t>(std::clamp(layout, 0, 5))];
  if (layout == 2 || layout == 3) {
    keys.next_line_key = 'N';
    keys.delete_left_key = 'B';
  }
  return keys;
}

void SixDotKeyTable::Load(const OptionStore& options) {
  user_ = options.SixKeyTable();
}

SixDotKeys SixDotKeyTable::Current(const OptionStore& options) const {
  // Before Load the user record is all zeros, so the user layout would have no usable dot keys.
  return DotKeysOfLayout(options.SixDotKeyLayout(), user_);
}

bool TakesPartInChord(uint8_t key, int layout) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return true;
  if ((key >= 0xBA && key <= 0xC0) || (key >= 0xDB && key <= 0xDE) || key == 0xE2) return true;
  // These are virtual-key codes, so 0x61 is keypad 1 and not a lower-case a.
  return (layout == 4 || layout == 5) && key >= kKeypad0 && key <= kKeypadLast;
}

char CellOfDots(uint8_t dots) {
  // The mask drops the two high bits, so any byte is a valid index.
  return kCellOfDots[dots & 0x3F];
}

}  // namespace rovo
