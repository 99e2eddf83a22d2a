/*
 * Unpacks the binding lists into flat byte arrays once, on first use, and answers look-ups by
 * index. Fill and LookupKeyPair use the same index formula, so a change to one must be made in the
 * other. An index past the end gives 0, the same answer as an unbound key.
 */
#include "rovo/core/keys/key_tables.h"

#include <array>
#include <cstddef>

#include "rovo/core/keys/virtual_keys.h"

namespace rovo::keys {
namespace {

constexpr size_t kRowWidth = 150;
// 150 single keys plus 150 rows of 150: the last pair, 149 and 149, lands on index 22649.
constexpr size_t kTableSize = 22650;
constexpr size_t kPlainSize = 22800;

using Table = std::array<uint8_t, kTableSize>;

struct Tables {
  std::array<uint8_t, kPlainSize> plain{};
  Table shift{}, ctrl{}, alt{}, esc{}, end{};

  Tables() {
    for (const KeyBinding& b : BindingsOf(kPlainTable)) plain[b.key] = b.entry;
    for (const KeyBinding& b : FallbackBindings()) plain[kRowWidth + b.key] = b.entry;
    Fill(shift, kShiftTable);
    Fill(ctrl, kCtrlTable);
    Fill(alt, kAltTable);
    Fill(esc, kEscTable);
    Fill(end, kEndTable);
  }

  static void Fill(Table& table, TableId id) {
    for (const KeyBinding& b : BindingsOf(id)) {
      // Ctrl+K then G goes to 150 + 75 × 150 + 71 = 11471. Both keys of a pair must stay below
      // 150, or the index falls in another row or past the end.
      size_t at = b.then == 0 ? b.key : kRowWidth + b.key * kRowWidth + b.then;
      table[at] = b.entry;
    }
  }

  const Table* Of(int id) const {
    switch (id) {
      case kShiftTable:
        return &shift;
      case kCtrlTable:
        return &ctrl;
      case kAltTable:
        return &alt;
      case kEscTable:
        return &esc;
      case kEndTable:
        return &end;
      default:
        return nullptr;
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

uint8_t PlainByte(size_t at) {
  const auto& plain = TheTables().plain;
  return at < plain.size() ? plain[at] : 0;
}

}  // namespace

uint8_t LookupKey(int table, unsigned key) {
  const Table* t = TheTables().Of(table);
  return t && key < t->size() ? (*t)[key] : 0;
}

uint8_t LookupKeyPair(int table, unsigned first, unsigned second) {
  const Table* t = TheTables().Of(table);
  size_t at = kRowWidth + static_cast<size_t>(first) * kRowWidth + second;
  return t && at < t->size() ? (*t)[at] : 0;
}

uint8_t LookupPlainKey(unsigned key, const PlainKeyContext& context) {
  if (IsSixDotMethod(context.input_method)) {
    int layout = context.six_dot_layout;
    if (key == 'B' || key == 'N') {
      if (layout == 0 || layout == 1) return 48;
      if (layout == 2 || layout == 3) return key == 'B' ? 65 : 67;
    }
    if (layout == 6) {
      // The user's two keys win over the plain map, and the remaining keys get no fallback: A
      // gives 0 here and is left to form chords.
      if (key == context.user_enter_key) return 67;
      if (key == context.user_backspace_key) return 65;
      return key < kRowWidth ? PlainByte(key) : 0;
    }
  }
  uint8_t entry = PlainByte(key);
  // Code 221 already reads the fallback of 71, which is G, in the first look-up and gives 65.
  return entry != 0 ? entry : PlainByte(kRowWidth + key);
}

}  // namespace rovo::keys
