// Qt keys to Windows virtual-key numbers. Punctuation keys are found by
// their position on the keyboard (the native scan code), so that a Japanese
// keyboard gives the codes 0xBA..0xE2 whatever the desktop's layout says.
#pragma once

#include <QKeyEvent>

namespace rovo::ui {

// 0 when the key has no virtual-key number here.
unsigned VirtualKeyOf(const QKeyEvent& event);

// The X keycode (evdev code + 8) of a key position, for the punctuation and
// digit rows; 0 when the position is not one of them.
unsigned VirtualKeyOfScanCode(quint32 scan_code);

}  // namespace rovo::ui
