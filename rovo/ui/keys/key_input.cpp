#include "rovo/ui/keys/key_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/codec.h"
#include "rovo/core/keys/virtual_keys.h"
#include "rovo/ui/keys/virtual_key_map.h"

namespace rovo::ui {

using namespace rovo::keys;

KeyInput::KeyInput(QWidget* window, KeyMessageSink& sink)
    : QObject(window), window_(window), sink_(sink) {
  window->setAttribute(Qt::WA_InputMethodEnabled, false);
  window->setFocusPolicy(Qt::StrongFocus);
  window->installEventFilter(this);
}

int KeyInput::CharacterOf(const QKeyEvent& event, unsigned vk, const KeyboardState& held) {
  if (held.alt) return -1;
  switch (vk) {
    case kVkReturn:
      return 13;
    case kVkBack:
      return 8;
    case kVkTab:
      return 9;
    case kVkEscape:
      return 27;
    case kVkSpace:
      return ' ';
    default:
      break;
  }
  // Ctrl with a key types nothing the editor reads; Ctrl+Space was above.
  if (held.ctrl) return -1;
  QString text = event.text();
  if (text.size() != 1) return -1;
  const char byte = platform::KeyByteOf(text.at(0).unicode());
  return byte != 0 ? static_cast<unsigned char>(byte) : -1;
}

// An event's modifiers may show the state before the key itself changed, so Ctrl going down can
// arrive without Ctrl set. This corrects the state for the key at hand. The kana key toggles on
// each press, and the first one turns unknown into true.
void KeyInput::TrackModifier(unsigned vk, bool down) {
  if (vk == kVkShift) held_.shift = down;
  if (vk == kVkControl) held_.ctrl = down;
  if (vk == kVkMenu) held_.alt = down;
  if (vk == kVkNonConvert) nonconvert_held_ = down;
  if (vk == kVkKana && down) kana_lock_ = !kana_lock_.value_or(false);
}

bool KeyInput::Press(QKeyEvent& event) {
  unsigned vk = VirtualKeyOf(event);
  Qt::KeyboardModifiers mods = event.modifiers();
  held_ = {bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
           bool(mods & Qt::AltModifier)};
  TrackModifier(vk, true);
  alt_only_ = vk == kVkMenu && !event.isAutoRepeat() ? true : alt_only_ && vk == kVkMenu;
  if (vk == 0) return false;
  pressed_.insert(vk);
  bool repeat = event.isAutoRepeat();
  if (held_.alt || vk == FunctionKey(10)) return sink_.Deliver({kSystemKeyDown, vk, repeat});
  blocked_ = false;
  sink_.Deliver({kKeyDown, vk, repeat});
  int c = CharacterOf(event, vk, held_);
  // A dialog opened by the key down would have received the character.
  if (c >= 0 && !blocked_) sink_.Deliver({kCharacter, unsigned(c), repeat});
  return true;
}

bool KeyInput::Release(QKeyEvent& event) {
  // Auto-repeat sends no release until the key really goes up.
  if (event.isAutoRepeat()) return true;
  unsigned vk = VirtualKeyOf(event);
  Qt::KeyboardModifiers mods = event.modifiers();
  held_ = {bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
           bool(mods & Qt::AltModifier)};
  TrackModifier(vk, false);
  if (vk == 0) return false;
  if (pressed_.erase(vk) == 0) return true;
  if (vk == kVkMenu && alt_only_) {
    alt_only_ = false;
    sink_.Deliver({kSystemKeyUp, vk, false});
    if (alt_alone_) alt_alone_();
    return true;
  }
  if (held_.alt || vk == FunctionKey(10)) return sink_.Deliver({kSystemKeyUp, vk, false});
  sink_.Deliver({kKeyUp, vk, false});
  return true;
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::WindowBlocked:
      blocked_ = true;
      return false;
    case QEvent::ShortcutOverride: {
      // Every key is the editor's own, except Alt with a key that the Alt
      // table leaves free: that one opens a menu by its mnemonic.
      const auto& key = static_cast<QKeyEvent&>(*event);
      const Qt::KeyboardModifiers mods = key.modifiers();
      if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
          !sink_.TakesAltKey(VirtualKeyOf(key))) {
        alt_only_ = false;
        return false;
      }
      event->accept();
      return true;
    }
    case QEvent::FocusOut:
      alt_only_ = false;  // Alt+Tab: the release may come after other keys elsewhere
      return false;
    case QEvent::FocusIn: {
      // Keys released while another window had the focus never arrived.
      const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
      held_ = {bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
               bool(mods & Qt::AltModifier)};
      alt_only_ = false;
      // A key held while the focus was away went down elsewhere.
      pressed_.clear();
      if (after_key_) after_key_();
      return false;
    }
    case QEvent::KeyPress: {
      const bool taken = Press(static_cast<QKeyEvent&>(*event));
      if (after_key_) after_key_();
      return taken;
    }
    case QEvent::KeyRelease: {
      const bool taken = Release(static_cast<QKeyEvent&>(*event));
      if (after_key_) after_key_();
      return taken;
    }
    default:
      return false;
  }
}

}  // namespace rovo::ui
