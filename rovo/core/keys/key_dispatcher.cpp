/*
 * Turns key presses, key releases, characters and system keys into command numbers, typed
 * characters or chord keys, all carried out by the host. The modifier state selects a table, and
 * prefix_, first_key_ and the opener fields carry a sequence from one message to the next. A
 * modifier sequence such as Ctrl+K, A is noted on the press of its first key, opens on that key's
 * release and runs on the release of the second. The handlers therefore rely on messages arriving
 * in the order the keys were used.
 */
#include "rovo/core/keys/key_dispatcher.h"

#include "rovo/core/keys/key_bindings.h"
#include "rovo/core/keys/virtual_keys.h"
#include "rovo/core/screen/entry_modes.h"

namespace rovo::keys {
namespace {

bool IsTypedCharacter(unsigned c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xDF);
}

// Keys a hand presses on the way to the next key of a sequence: alone they
// neither end nor complete one.
bool IsModifierKey(unsigned k) {
  return k == kVkShift || k == kVkControl || k == kVkMenu || k == kVkCapital;
}

}  // namespace

// Returns the entry even when it runs nothing, so callers can tell an unbound key (0) from one
// that opens a sequence.
int KeyDispatcher::Run(int entry) {
  if (entry != 0 && entry != kPrefixEntry) host_.RunCommand(entry);
  return entry;
}

int KeyDispatcher::RunPlain(unsigned key) {
  return Run(LookupPlainKey(key, host_.PlainContext()));
}

int KeyDispatcher::RunInTable(int table, unsigned key) {
  return table == kPlainTable ? RunPlain(key) : Run(LookupKey(table, key));
}

// A key without an Esc row ends the sequence and returns false, so the caller goes on to treat
// that same key as an ordinary one.
bool KeyDispatcher::HeldByEsc(unsigned code) {
  if (LookupKey(kEscTable, code) != 0) return true;
  Reset();
  return false;
}

bool KeyDispatcher::IsChordKey(unsigned key) const {
  return IsCharacterKey(key) || host_.IsExtraChordKey(key);
}

int KeyDispatcher::KeyDown(unsigned k) {
  PlainKeyContext context = host_.PlainContext();
  int s = ModifierState(kKeyDown, k, host_.HeldKeys(), context.input_method);
  // Another key pressed before the opener is released cancels it; a modifier does not.
  if (!IsModifierKey(k)) opener_table_ = 0;
  if (prefix_ != 0) {
    if (prefix_ != kEscTable || IsModifierKey(k) || HeldByEsc(k)) return 0;
  }
  if (s != kPlainTable) {
    // A table id equals the virtual-key code of its own key, hence the comparison with s. Under
    // Alt it is Shift and Ctrl that are passed over; the Alt table's Shift row runs from
    // SystemKeyDown.
    bool modifier_itself = s == kAltTable ? (k == kVkShift || k == kVkControl) : k == unsigned(s);
    if (modifier_itself) return 0;
    int entry = Run(LookupKey(s, k));
    // The sequence opens on this key's release even when the modifier is
    // let go first.
    if (entry == kPrefixEntry) {
      opener_table_ = s;
      opener_key_ = k;
    }
    return entry;
  }
  bool six_dot = IsSixDotMethod(context.input_method);
  if (!IsCharacterKey(k)) {
    if (k >= 0x80) return six_dot ? RunPlain(k & 0x7F) : 0;
    int entry = RunPlain(k);
    // A key that ran a command must not also become part of a chord.
    if (entry == 0 && six_dot && host_.IsExtraChordKey(k)) host_.ChordKeyDown(k);
    return entry;
  }
  if (!six_dot) return 0;  // the character message types it
  int entry = RunPlain(k);
  if (entry == 0) host_.ChordKeyDown(k);
  return entry;
}

int KeyDispatcher::KeyUp(unsigned k) {
  host_.UpdateTitle();
  PlainKeyContext context = host_.PlainContext();
  int s = ModifierState(kKeyUp, k, host_.HeldKeys(), context.input_method);
  if (prefix_ == 0) {
    // Tested before the modifier state, which may already be plain if Ctrl or Shift was let go
    // first.
    if (opener_table_ != 0 && k == opener_key_) {
      prefix_ = opener_table_;
      first_key_ = k;
      opener_table_ = 0;
    } else if (s != kPlainTable) {
      first_key_ = 0;
      if (LookupKey(s, k) == kPrefixEntry) {
        prefix_ = s;
        first_key_ = k;
      }
    } else if (k == kVkEnd) {
      prefix_ = kEndTable;
    } else if (IsSixDotMethod(context.input_method) && IsChordKey(k)) {
      host_.ChordKeyUp(k);
    }
    return 0;
  }
  // The release of the key that opened the table, Esc for instance, arrives after prefix_ is set
  // and must not count as the second key.
  if (k == unsigned(prefix_) || IsModifierKey(k)) return 0;
  int entry = first_key_ != 0 ? LookupKeyPair(prefix_, first_key_, k) : LookupKey(prefix_, k);
  // An unbound second key gives 0 and still ends the sequence; only another prefix entry keeps it
  // open.
  if (entry != kPrefixEntry) Reset();
  return Run(entry);
}

int KeyDispatcher::Character(unsigned c) {
  PlainKeyContext context = host_.PlainContext();
  int d = ModifierState(kCharacter, c, host_.HeldKeys(), context.input_method);
  if (prefix_ != 0) {
    if (prefix_ != kEscTable || HeldByEsc(c)) return 0;
  }
  if (d != kPlainTable) {
    // Shift+Escape has a row (42) that ran on key down, so a look-up here would run it twice.
    if (d == kShiftTable && c == kVkEscape) return 0;
    if (d == kCtrlTable && c == kVkSpace) return 0;  // Ctrl+Space ran on key down
    return Run(LookupKey(d, c));
  }
  if (c == kVkEscape) {
    EscapeCharacter();
    return 0;
  }
  if (IsTypedCharacter(c)) {
    if (!IsSixDotMethod(context.input_method) || c == ' ')
      host_.TypeCharacter(static_cast<unsigned char>(c));
  }
  return 0;
}

// Escape undoes the innermost state first, and opens the Esc sequence only when there is no entry
// to leave and no composition to clear.
void KeyDispatcher::EscapeCharacter() {
  int mode = host_.EntryMode();
  if (mode == screen::kReplacement) {
    host_.RestartReplace();
  } else if (mode != screen::kNoEntry) {
    host_.AbandonEntry();
  } else if (!host_.ClearComposition()) {
    prefix_ = kEscTable;
  }
}

int KeyDispatcher::SystemKeyDown(unsigned k) {
  KeyboardState held = host_.HeldKeys();
  if (held.alt) {
    // Alt bindings win even with Ctrl held: Ctrl+Alt+C still runs 81, while Ctrl+Alt+Z has no Alt
    // row and runs 201.
    const uint8_t entry = LookupKey(kAltTable, k);
    return Run(entry == 0 && held.ctrl ? LookupCtrlAltKey(k) : entry);
  }
  // Without Alt this still serves keys the system reports this way, such as F10, which runs 10
  // plain and 20 with Shift.
  int s = ModifierState(kSystemKeyDown, k, held, host_.PlainContext().input_method);
  if (s != kPlainTable && k == unsigned(s)) return 0;
  return RunInTable(s, k);
}

}  // namespace rovo::keys
