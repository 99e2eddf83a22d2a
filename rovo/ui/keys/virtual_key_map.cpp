/*
 * Finds the Windows virtual-key number for a Qt key event by trying several sources in a fixed
 * order. Keypad keys come first, then letters and function keys by their Qt code, then the
 * physical position from the scan code, and last the Qt code for digits and named keys. Position
 * stands before the character because Shift changes the Qt code of a digit or punctuation key but
 * not its place. The result 0 means that no source knows the key.
 */
#include "rovo/ui/keys/virtual_key_map.h"

#include <QHash>

#include "rovo/core/keys/virtual_keys.h"

namespace rovo::ui {
namespace {

using namespace rovo::keys;

// X keycodes of the Japanese 106/109 keyboard's digit and punctuation rows.
struct ScanKey {
  quint32 scan;
  unsigned vk;
};
// Position decides for these keys whatever they type. Scan code 11 is the 2 key even when Shift
// makes it a quotation mark.
constexpr ScanKey kScanKeys[] = {
    {10, Digit(1)},    {11, Digit(2)},  {12, Digit(3)},       {13, Digit(4)},    {14, Digit(5)},
    {15, Digit(6)},    {16, Digit(7)},  {17, Digit(8)},       {18, Digit(9)},    {19, Digit(0)},
    {20, kVkOemMinus}, {21, kVkOem7},   {132, kVkOem5},       {34, kVkOem3},     {35, kVkOem4},
    {47, kVkOemPlus},  {48, kVkOem1},   {51, kVkOem6},        {59, kVkOemComma}, {60, kVkOemPeriod},
    {61, kVkOem2},     {97, kVkOem102}, {102, kVkNonConvert}, {100, kVkConvert},
};

// Built once, at the first call. Several Qt codes may share one virtual key, such as Tab and
// Backtab, or the two characters on one punctuation key.
const QHash<int, unsigned>& QtKeys() {
  static const QHash<int, unsigned> map = {
      {Qt::Key_Backspace, kVkBack},
      {Qt::Key_Tab, kVkTab},
      {Qt::Key_Backtab, kVkTab},
      {Qt::Key_Return, kVkReturn},
      {Qt::Key_Enter, kVkReturn},
      {Qt::Key_Shift, kVkShift},
      {Qt::Key_Control, kVkControl},
      {Qt::Key_Alt, kVkMenu},
      {Qt::Key_Pause, kVkPause},
      {Qt::Key_CapsLock, kVkCapital},
      {Qt::Key_Escape, kVkEscape},
      {Qt::Key_Space, kVkSpace},
      {Qt::Key_PageUp, kVkPrior},
      {Qt::Key_PageDown, kVkNext},
      {Qt::Key_End, kVkEnd},
      {Qt::Key_Home, kVkHome},
      {Qt::Key_Left, kVkLeft},
      {Qt::Key_Up, kVkUp},
      {Qt::Key_Right, kVkRight},
      {Qt::Key_Down, kVkDown},
      {Qt::Key_Insert, kVkInsert},
      {Qt::Key_Delete, kVkDelete},
      {Qt::Key_Super_L, kVkLWin},
      {Qt::Key_Super_R, kVkRWin},
      {Qt::Key_Menu, kVkApps},
      {Qt::Key_Muhenkan, kVkNonConvert},
      {Qt::Key_Henkan, kVkConvert},
      {Qt::Key_Kana_Lock, kVkKana},
      {Qt::Key_Hiragana_Katakana, kVkKana},
      // Punctuation when the position is unknown: the character's key on a
      // Japanese keyboard, shifted or not.
      {Qt::Key_Minus, kVkOemMinus},
      {Qt::Key_Equal, kVkOemMinus},
      {Qt::Key_AsciiCircum, kVkOem7},
      {Qt::Key_AsciiTilde, kVkOem7},
      {Qt::Key_yen, kVkOem5},
      {Qt::Key_Bar, kVkOem5},
      {Qt::Key_At, kVkOem3},
      {Qt::Key_QuoteLeft, kVkOem3},
      {Qt::Key_BracketLeft, kVkOem4},
      {Qt::Key_BraceLeft, kVkOem4},
      {Qt::Key_Semicolon, kVkOemPlus},
      {Qt::Key_Plus, kVkOemPlus},
      {Qt::Key_Colon, kVkOem1},
      {Qt::Key_Asterisk, kVkOem1},
      {Qt::Key_BracketRight, kVkOem6},
      {Qt::Key_BraceRight, kVkOem6},
      {Qt::Key_Comma, kVkOemComma},
      {Qt::Key_Less, kVkOemComma},
      {Qt::Key_Period, kVkOemPeriod},
      {Qt::Key_Greater, kVkOemPeriod},
      {Qt::Key_Slash, kVkOem2},
      {Qt::Key_Question, kVkOem2},
      {Qt::Key_Backslash, kVkOem102},
      {Qt::Key_Underscore, kVkOem102},
  };
  return map;
}

// Digits are counted from kVkNumpad0, so keypad 5 is 0x60 + 5 = 0x65. A result of 0 hands the key
// back to the general lookup, which finds a keypad Home or arrow by its Qt code.
unsigned KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kVkNumpad0 + unsigned(key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk:
      return kVkMultiply;
    case Qt::Key_Plus:
      return kVkAdd;
    case Qt::Key_Minus:
      return kVkSubtract;
    case Qt::Key_Period:
      return kVkDecimal;
    case Qt::Key_Slash:
      return kVkDivide;
    case Qt::Key_Enter:
      return kVkReturn;
    default:
      return 0;
  }
}

}  // namespace

// Returns 0 for a position outside the table, which includes the 0 of an event without a scan
// code.
unsigned VirtualKeyOfScanCode(quint32 scan_code) {
  for (const ScanKey& k : kScanKeys)
    if (k.scan == scan_code) return k.vk;
  return 0;
}

unsigned VirtualKeyOf(const QKeyEvent& event) {
  int key = event.key();
  // Must come before the other lookups: they would turn keypad 5 into the ordinary digit and
  // keypad minus into the punctuation key.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (unsigned vk = KeypadKey(key)) return vk;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + unsigned(key - Qt::Key_A);
  // Function keys are counted from 1, hence the + 1: Key_F10 lies 9 past Key_F1 and gives
  // FunctionKey(10).
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return FunctionKey(key - Qt::Key_F1 + 1);
  if (unsigned vk = VirtualKeyOfScanCode(event.nativeScanCode())) return vk;
  // Reached by a digit only when its position is unknown, for example an event made without a scan
  // code.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return Digit(key - Qt::Key_0);
  return QtKeys().value(key, 0);
}

}  // namespace rovo::ui
