/*
 * Holds the key bindings as constant rows and hands them out as spans, one list per table id, with
 * separate lists for the plain fallback and for Ctrl+Alt. A row with 0 in its middle field is a
 * single key. A two-key sequence needs a single row for its first key that carries the prefix
 * marker, plus a row in the same list for each second key. KeyDispatcher waits for the second key
 * only when it finds that marker, so pair rows without it are never reached.
 */
#include "rovo/core/keys/key_bindings.h"

#include "rovo/core/keys/virtual_keys.h"

namespace rovo::keys {
namespace {

// The cast is explicit, so a code above 0xFF would lose its high bits without a compile error.
constexpr uint8_t K(unsigned k) {
  return static_cast<uint8_t>(k);
}
constexpr uint8_t F(int n) {
  return K(FunctionKey(n));
}
constexpr uint8_t D(int d) {
  return K(Digit(d));
}
// The marker shares the field with command numbers, so 255 can't be used as a command;
// KeyDispatcher::Run skips it.
constexpr uint8_t P = kPrefixEntry;

// clang-format off
constexpr KeyBinding kPlain[] = {
    {K(kVkBack), 0, 65}, {K(kVkTab), 0, 44}, {K(kVkReturn), 0, 67}, {K(kVkPrior), 0, 55},
    {K(kVkNext), 0, 56}, {K(kVkHome), 0, 59}, {K(kVkLeft), 0, 50}, {K(kVkUp), 0, 47},
    {K(kVkRight), 0, 49}, {K(kVkDown), 0, 48}, {K(kVkInsert), 0, 41}, {K(kVkDelete), 0, 66},
    {F(1), 0, 1}, {F(2), 0, 2}, {F(3), 0, 3}, {F(4), 0, 4}, {F(5), 0, 5},
    {F(6), 0, 6}, {F(7), 0, 7}, {F(8), 0, 8}, {F(9), 0, 9}, {F(10), 0, 10},
};

// These rows count only for keys that kPlain leaves unbound, so a new row there hides the one
// here. Several letters repeat the commands of editing keys: 'A' runs 50 like Left, 'G' runs 65
// like Backspace and 'H' runs 67 like Return.
constexpr KeyBinding kFallback[] = {
    {'A', 0, 50}, {'B', 0, 48}, {'G', 0, 65}, {'H', 0, 67}, {'I', 0, 47}, {'N', 0, 48},
    {'Q', 0, 67}, {'R', 0, 74}, {'T', 0, 41}, {'U', 0, 66}, {'Y', 0, 47},
    {K(kVkRWin), 0, 77}, {K(kVkF13), 0, 38},
};

// End carries the marker, so Shift+End runs nothing by itself. The pair rows below give several
// commands both a letter and a function key: after Shift+End, 'W' and F1 both run 122, and 'P' and
// F2 both run 127. Change both rows when such a command moves.
constexpr KeyBinding kShift[] = {
    {K(kVkTab), 0, 85}, {K(kVkReturn), 0, 68}, {K(kVkEscape), 0, 42}, {K(kVkPrior), 0, 88},
    {K(kVkNext), 0, 89}, {K(kVkEnd), 0, P}, {K(kVkHome), 0, 62}, {K(kVkLeft), 0, 57},
    {K(kVkUp), 0, 4}, {K(kVkRight), 0, 58}, {K(kVkDown), 0, 5}, {K(kVkInsert), 0, 74},
    {K(kVkDelete), 0, 75}, {'Z', 0, 94},
    {F(1), 0, 11}, {F(2), 0, 12}, {F(3), 0, 13}, {F(4), 0, 14}, {F(5), 0, 15},
    {F(6), 0, 16}, {F(7), 0, 17}, {F(8), 0, 18}, {F(9), 0, 19}, {F(10), 0, 20},
    {K(kVkOem2), 0, 51}, {K(kVkOem4), 0, 90}, {K(kVkOem5), 0, 38}, {K(kVkOem6), 0, 91},
    {K(kVkOem102), 0, 52},
    // Shift+End, then:
    {K(kVkEnd), K(kVkUp), 126}, {K(kVkEnd), D(2), 35}, {K(kVkEnd), 'A', 130},
    {K(kVkEnd), 'B', 124}, {K(kVkEnd), 'C', 123}, {K(kVkEnd), 'G', 128}, {K(kVkEnd), 'P', 127},
    {K(kVkEnd), 'R', 131}, {K(kVkEnd), 'S', 125}, {K(kVkEnd), 'T', 86}, {K(kVkEnd), 'U', 132},
    {K(kVkEnd), 'V', 129}, {K(kVkEnd), 'W', 122}, {K(kVkEnd), F(1), 122},
    {K(kVkEnd), F(2), 127}, {K(kVkEnd), F(4), 131}, {K(kVkEnd), F(5), 86},
    {K(kVkEnd), F(6), 124}, {K(kVkEnd), F(8), 129}, {K(kVkEnd), F(9), 140},
};

// 'K', 'L' and 'Q' carry the marker and own the three groups of pair rows below. The same letter
// may mean different things by position: Ctrl+A runs 51, while 'A' after Ctrl+K runs 78 and after
// Ctrl+Q runs 16. Ctrl+H and Ctrl+M repeat the plain Backspace and Return commands, 65 and 67.
constexpr KeyBinding kCtrl[] = {
    {K(kVkTab), 0, 84}, {K(kVkSpace), 0, 200}, {K(kVkPrior), 0, 90}, {K(kVkNext), 0, 91},
    {K(kVkLeft), 0, 92}, {K(kVkUp), 0, 88}, {K(kVkRight), 0, 93}, {K(kVkDown), 0, 89},
    {D(0), 0, 161}, {D(1), 0, 154}, {D(4), 0, 156}, {D(5), 0, 155}, {D(6), 0, 157},
    {D(7), 0, 158}, {D(8), 0, 160}, {D(9), 0, 159}, {K(kVkOem2), 0, 151},
    {'A', 0, 51}, {'B', 0, 9}, {'C', 0, 5}, {'D', 0, 49}, {'E', 0, 47}, {'F', 0, 52},
    {'G', 0, 66}, {'H', 0, 65}, {'I', 0, 84}, {'J', 0, 96}, {'K', 0, P}, {'L', 0, P},
    {'M', 0, 67}, {'N', 0, 20}, {'O', 0, 45}, {'P', 0, 41}, {'Q', 0, P}, {'R', 0, 4},
    {'S', 0, 50}, {'T', 0, 71}, {'U', 0, 74}, {'V', 0, 94}, {'W', 0, 54}, {'X', 0, 48},
    {'Y', 0, 7}, {'Z', 0, 53},
    {F(1), 0, 21}, {F(2), 0, 22}, {F(3), 0, 23}, {F(4), 0, 24}, {F(5), 0, 25},
    {F(6), 0, 26}, {F(7), 0, 27}, {F(8), 0, 28}, {F(9), 0, 29}, {F(10), 0, 30},
    // Ctrl+K, then:
    {'K', 'A', 78}, {'K', 'C', 72}, {'K', 'G', 28}, {'K', 'I', 85}, {'K', 'K', 8},
    {'K', 'M', 77}, {'K', 'N', 109}, {'K', 'O', 73}, {'K', 'R', 22}, {'K', 'S', 141},
    {'K', 'T', 76}, {'K', 'U', 9}, {'K', 'W', 21}, {'K', 'X', 46}, {'K', 'Y', 17},
    // Ctrl+L, then:
    {'L', D(2), 35}, {'L', 'A', 130}, {'L', 'D', 23}, {'L', 'E', 37}, {'L', 'F', 39},
    {'L', 'I', 86}, {'L', 'K', 36}, {'L', 'N', 38}, {'L', 'O', 131}, {'L', 'P', 13},
    {'L', 'R', 33}, {'L', 'T', 32}, {'L', 'V', 129}, {'L', 'W', 34}, {'L', 'X', 2},
    {'L', 'Z', 12},
    // Ctrl+Q, then:
    {'Q', 'A', 16}, {'Q', 'C', 15}, {'Q', 'D', 58}, {'Q', 'E', 60}, {'Q', 'F', 6},
    {'Q', 'I', 149}, {'Q', 'J', 3}, {'Q', 'K', 150}, {'Q', 'L', 91}, {'Q', 'M', 63},
    {'Q', 'O', 90}, {'Q', 'P', 64}, {'Q', 'R', 14}, {'Q', 'S', 57}, {'Q', 'T', 69},
    {'Q', 'U', 70}, {'Q', 'W', 55}, {'Q', 'X', 61}, {'Q', 'Z', 56},
};

// A row for 'Z' or 'Y' here would take over Ctrl+Alt with that key, because kCtrlAlt is asked only
// when this table has no entry.
constexpr KeyBinding kAlt[] = {
    {K(kVkTab), 0, 87}, {K(kVkShift), 0, 35}, {0x40, 0, 104}, {'C', 0, 81}, {'L', 0, 83},
    {'P', 0, 103}, {'R', 0, 82}, {'X', 0, 102}, {K(kVkOemComma), 0, 83},
    {K(kVkOemPeriod), 0, 82}, {K(kVkOem2), 0, 81},
};

// A row here also decides whether the Esc prefix survives the key's press:
// KeyDispatcher::HeldByEsc drops the prefix for a key without an entry.
constexpr KeyBinding kEsc[] = {
    {'C', 0, 72}, {'K', 0, 141}, {'M', 0, 27}, {'N', 0, 148}, {'O', 0, 31}, {'P', 0, 105},
    {'Q', 0, 106}, {'R', 0, 22}, {'S', 0, 1}, {'W', 0, 21}, {'X', 0, 46}, {'Z', 0, 95},
    {F(1), 0, 1}, {F(2), 0, 31}, {F(3), 0, 22}, {F(4), 0, 21}, {F(5), 0, 141},
    {F(6), 0, 46}, {F(7), 0, 27}, {F(9), 0, 105},
};

// These keys follow a released End; the End key itself is not held with them.
constexpr KeyBinding kEnd[] = {
    {K(kVkEnd), 0, 111}, {D(1), 0, 116}, {D(4), 0, 117}, {'B', 0, 110}, {'E', 0, 115},
    {'F', 0, 112}, {'G', 0, 109}, {'J', 0, 113}, {'K', 0, P}, {'M', 0, 40}, {'O', 0, 114},
    {'P', 0, 118}, {'R', 0, 33}, {'S', 0, 119}, {'U', 0, 180}, {'X', 0, 107},
    {K(kVkSubtract), 0, 120}, {K(kVkDivide), 0, 121}, {K(kVkOemMinus), 0, 120},
    {K(kVkOem2), 0, 121}, {F(1), 0, 107}, {F(3), 0, P}, {F(4), 0, 40}, {F(5), 0, 109},
    {F(6), 0, 110}, {F(7), 0, 111}, {F(8), 0, 120}, {F(9), 0, 121},
};

// Single keys only, since LookupCtrlAltKey compares the key and ignores the middle field.
constexpr KeyBinding kCtrlAlt[] = {{'Z', 0, 201}, {'Y', 0, 202}};
// clang-format on

}  // namespace

// The spans point at arrays with static storage, so they stay valid for the whole run.
std::span<const KeyBinding> BindingsOf(TableId table) {
  switch (table) {
    case kPlainTable:
      return kPlain;
    case kShiftTable:
      return kShift;
    case kCtrlTable:
      return kCtrl;
    case kAltTable:
      return kAlt;
    case kEscTable:
      return kEsc;
    case kEndTable:
      return kEnd;
  }
  // Reached for a value outside the enumerators, such as a cast integer; the caller gets an empty
  // list.
  return {};
}

std::span<const KeyBinding> FallbackBindings() {
  return kFallback;
}

std::span<const KeyBinding> CtrlAltBindings() {
  return kCtrlAlt;
}

uint8_t LookupCtrlAltKey(unsigned key) {
  for (const KeyBinding& b : kCtrlAlt) {
    if (b.key == key) return b.entry;
  }
  // 0 means no binding, the same value KeyDispatcher::Run treats as nothing to do.
  return 0;
}

}  // namespace rovo::keys
