// The key dispatcher: every key message of the editor window passes here and
// either runs a numbered command, opens or continues a prefix sequence (Esc,
// End, Shift+End, Ctrl+K, Ctrl+L, Ctrl+Q), or goes on to the input methods.
// Single keys run on key down; prefixed commands run on the release of the
// last key, after its character message has been seen. A sequence opens
// whichever of its first key and the modifier is released first, and
// modifier keys alone (Shift, Ctrl, Alt, Caps Lock) never end one.
#pragma once

#include <cstdint>

#include "rovo/core/keys/key_tables.h"
#include "rovo/core/keys/modifier_state.h"

namespace rovo::keys {

// What the dispatcher needs of the window.
class DispatchHost {
 public:
  virtual ~DispatchHost() = default;
  virtual KeyboardState HeldKeys() const = 0;
  // The input method, the six-dot layout and the user layout's keys.
  virtual PlainKeyContext PlainContext() const = 0;
  virtual void RunCommand(int number) = 0;
  virtual void UpdateTitle() = 0;

  // Keys that take part in chords besides the character keys (the keypad
  // in the keypad layouts).
  virtual bool IsExtraChordKey(unsigned /*key*/) const { return false; }
  virtual void ChordKeyDown(unsigned key) = 0;
  virtual void ChordKeyUp(unsigned key) = 0;
  // A printable character or half-width katakana byte for the input method.
  virtual void TypeCharacter(unsigned char c) = 0;

  // Info-band string entry and the romaji composition, for Esc.
  virtual int EntryMode() const = 0;
  virtual void RestartReplace() = 0;
  virtual void AbandonEntry() = 0;
  // Empties the composition buffer; false when it was empty already.
  virtual bool ClearComposition() = 0;
};

class KeyDispatcher {
 public:
  explicit KeyDispatcher(DispatchHost& host) : host_(host) {}

  // Each returns the entry it found and ran: 0 nothing, 255 a prefix.
  int KeyDown(unsigned key);
  int KeyUp(unsigned key);
  int Character(unsigned c);
  // 0 means the message goes on to the platform's default processing.
  int SystemKeyDown(unsigned key);

  // A new document starts without a pending sequence.
  void Reset() {
    prefix_ = 0;
    first_key_ = 0;
    opener_table_ = 0;
  }
  int pending_prefix() const { return prefix_; }
  unsigned first_key() const { return first_key_; }

 private:
  int Run(int entry);
  int RunPlain(unsigned key);
  int RunInTable(int table, unsigned key);
  // Esc pending: true when the key belongs to the Esc sequence and waits
  // for its release; otherwise the prefix is dropped.
  bool HeldByEsc(unsigned code);
  void EscapeCharacter();
  bool IsChordKey(unsigned key) const;

  DispatchHost& host_;
  int prefix_ = 0;
  unsigned first_key_ = 0;
  // A key that went down with its modifier held and opens a sequence.
  int opener_table_ = 0;
  unsigned opener_key_ = 0;
};

}  // namespace rovo::keys
