// The key bindings as data: which key, or which key after a prefix key, runs
// which command number. The key tables are built from these lists.
#pragma once

#include <cstdint>
#include <span>

namespace rovo::keys {

enum TableId : uint8_t {
  kPlainTable = 0,
  kShiftTable = 16,
  kCtrlTable = 17,
  kAltTable = 18,
  kEscTable = 27,
  kEndTable = 35,
};

inline constexpr uint8_t kPrefixEntry = 255;

struct KeyBinding {
  uint8_t key;
  uint8_t then;   // second key of a two-key sequence; 0 for a single key
  uint8_t entry;  // command number, or kPrefixEntry
};

// The bindings of one table; the plain table has no two-key entries.
std::span<const KeyBinding> BindingsOf(TableId table);
// The plain table's second single-key map, read when a key has no entry.
std::span<const KeyBinding> FallbackBindings();
// Keys typed with Ctrl and Alt held together, which the Alt table leaves
// free: undo (Z) and redo (Y).
std::span<const KeyBinding> CtrlAltBindings();
uint8_t LookupCtrlAltKey(unsigned key);

}  // namespace rovo::keys
