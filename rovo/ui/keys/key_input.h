// KeyInput: the window's Qt key events as the editor's key messages, in the
// order key down, character, key up, with Windows virtual-key numbers. Alt
// makes keys system keys; F10 always is one. The desktop's input method is
// switched off for the window so that keys arrive raw.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <set>

#include "rovo/core/keys/modifier_state.h"

class QKeyEvent;
class QWidget;

namespace rovo::ui {

struct KeyMessage {
  unsigned message = 0;  // 0x100 down, 0x101 up, 0x102 character, 0x104/0x105 system
  unsigned code = 0;     // virtual key, or the character byte
  bool repeat = false;   // key down of the keyboard's auto-repeat
};

class KeyMessageSink {
 public:
  virtual ~KeyMessageSink() = default;
  // For system keys: false lets the platform handle it (Alt opens the menu).
  virtual bool Deliver(const KeyMessage& message) = 0;
  // Whether Alt with this key runs a command of the editor; keys it leaves
  // reach the menu bar's mnemonics.
  virtual bool TakesAltKey(unsigned /*vk*/) const { return true; }
};

class KeyInput : public QObject {
 public:
  KeyInput(QWidget* window, KeyMessageSink& sink);

  // The modifier keys as the message being delivered sees them.
  keys::KeyboardState held() const { return held_; }
  bool nonconvert_held() const { return nonconvert_held_; }
  // Nothing until the keyboard's kana key has been seen.
  std::optional<bool> kana_lock() const { return kana_lock_; }

  // Called after every key event, with held() as that event left it.
  void SetAfterKey(std::function<void()> after) { after_key_ = std::move(after); }
  // Alt pressed and released with no key between: the menu bar takes the
  // keyboard, as on any desktop.
  void SetAltAlone(std::function<void()> handler) { alt_alone_ = std::move(handler); }

  // The character byte a key event types: ASCII, half-width katakana
  // 0xA1..0xDF, or -1.
  static int CharacterOf(const QKeyEvent& event, unsigned vk, const keys::KeyboardState& held);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Press(QKeyEvent& event);
  bool Release(QKeyEvent& event);
  void TrackModifier(unsigned vk, bool down);

  QPointer<QWidget> window_;
  KeyMessageSink& sink_;
  keys::KeyboardState held_;
  bool nonconvert_held_ = false;
  std::optional<bool> kana_lock_;
  bool blocked_ = false;  // a modal dialog opened while a key was handled
  // Keys whose press the window saw: the release of a key that went down
  // elsewhere (the Escape that closed a menu or a dialog) is not the editor's.
  std::set<unsigned> pressed_;
  bool alt_only_ = false;  // Alt is down and no other key came since
  std::function<void()> after_key_;
  std::function<void()> alt_alone_;
};

}  // namespace rovo::ui
