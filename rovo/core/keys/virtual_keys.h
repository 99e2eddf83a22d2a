// Windows virtual-key numbers and key message ids: the key tables are laid
// out by them, and the window's key adapter produces them.
#pragma once

#include <cstdint>

namespace rovo::keys {

inline constexpr unsigned kKeyDown = 0x100;
inline constexpr unsigned kKeyUp = 0x101;
inline constexpr unsigned kCharacter = 0x102;
inline constexpr unsigned kSystemKeyDown = 0x104;
inline constexpr unsigned kSystemKeyUp = 0x105;

enum VirtualKey : unsigned {
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,  // Alt
  kVkPause = 0x13,
  kVkCapital = 0x14,
  kVkKana = 0x15,
  kVkEscape = 0x1B,
  kVkConvert = 0x1C,
  kVkNonConvert = 0x1D,
  kVkSpace = 0x20,
  kVkPrior = 0x21,  // PageUp
  kVkNext = 0x22,   // PageDown
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVk0 = 0x30,
  kVkA = 0x41,
  kVkLWin = 0x5B,
  kVkRWin = 0x5C,
  kVkApps = 0x5D,
  kVkNumpad0 = 0x60,
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,
  kVkF10 = 0x79,
  kVkF13 = 0x7C,
  kVkF24 = 0x87,
  kVkOem1 = 0xBA,       // : on a Japanese keyboard
  kVkOemPlus = 0xBB,    // ;
  kVkOemComma = 0xBC,   // ,
  kVkOemMinus = 0xBD,   // -
  kVkOemPeriod = 0xBE,  // .
  kVkOem2 = 0xBF,       // /
  kVkOem3 = 0xC0,       // @
  kVkOem4 = 0xDB,       // [
  kVkOem5 = 0xDC,       // yen / backslash
  kVkOem6 = 0xDD,       // ]
  kVkOem7 = 0xDE,       // ^
  kVkOem102 = 0xE2,     // backslash and underscore (ro)
};

constexpr unsigned Letter(char c) {
  return static_cast<unsigned>(c);
}
constexpr unsigned Digit(int d) {
  return kVk0 + static_cast<unsigned>(d);
}
constexpr unsigned FunctionKey(int n) {
  return kVkF1 + static_cast<unsigned>(n - 1);
}

// Letters, digits and the punctuation keys: the keys that type.
constexpr bool IsCharacterKey(unsigned k) {
  if ((k >= 0x41 && k <= 0x5A) || (k >= 0x30 && k <= 0x39)) return true;
  switch (k) {
    case kVkOem1:
    case kVkOemPlus:
    case kVkOemComma:
    case kVkOemMinus:
    case kVkOemPeriod:
    case kVkOem2:
    case kVkOem3:
    case kVkOem4:
    case kVkOem5:
    case kVkOem6:
    case kVkOem7:
    case kVkOem102:
      return true;
    default:
      return false;
  }
}

}  // namespace rovo::keys
