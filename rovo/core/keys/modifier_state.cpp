/*
 * Picks the table by fixed precedence: Ctrl with Shift, then Ctrl, then Shift. Alt is not looked
 * at here, so the caller must deal with it first.
 */
#include "rovo/core/keys/modifier_state.h"

#include "rovo/core/keys/key_tables.h"
#include "rovo/core/keys/virtual_keys.h"

namespace rovo::keys {
namespace {

bool IsTypedCharacter(unsigned c) {
  unsigned low = c & 0xFF;
  if (c == 0x20 || c == 13 || low == 0x5F || low == 0xE2) return true;
  if (c >= 0x21 && c <= 0x7E) return true;  // letters, digits, punctuation
  return c >= 0xA1 && c <= 0xDF;            // half-width katakana
}

bool IsShiftNeutralKey(unsigned k) {
  unsigned low = k & 0xFF;
  if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) return true;
  return low == 0xBF || low == 0x5F || low == 0xE2 || low == 0xDB || low == 0xDD;
}

}  // namespace

int ModifierState(unsigned message, unsigned code, const KeyboardState& held, int input_method) {
  if (held.ctrl && held.shift) return kAltTable;
  if (held.ctrl) return kCtrlTable;
  if (!held.shift) return kPlainTable;
  // Shift+Enter has run 68 on key down; its character, 13, gives the plain table and so no second
  // look-up.
  if (message == kCharacter) return IsTypedCharacter(code) ? kPlainTable : kShiftTable;
  if (IsSixDotMethod(input_method)) return kShiftTable;
  // Shift+slash, code BF, gives the plain table here but the Shift table in a six-dot method.
  return IsShiftNeutralKey(code) ? kPlainTable : kShiftTable;
}

}  // namespace rovo::keys
