// The two function-key bands at the foot of the window: the labels of the commands bound to F1..F5
// and F6..F10 for the modifier keys held.
#pragma once

#include <functional>
#include <string>

#include "rovo/core/screen/display_list.h"

namespace rovo::screen {

// Which key table the bands follow: Ctrl wins over Shift.
enum class HeldModifiers { kNone, kShift, kCtrl };

// The label of the command bound to function key `key` (1..10) in the key
// table of `held`: CommandLabel, "　　　　　" for an unbound key.
// The key tables supply it; until then NoFunctionKeyLabels does.
using FunctionKeyLabels = std::function<std::u16string(HeldModifiers held, int key)>;

inline constexpr char16_t kUnboundLabel[] = u"　　　　　";
std::u16string NoFunctionKeyLabels(HeldModifiers held, int key);

// "F1:" + label + " " + ... + "F5:" + label (band 1), "F6:" .. "F10:" (band 2).
std::u16string FunctionKeyBandText(const FunctionKeyLabels& labels, HeldModifiers held, int band);

// The band filled in colour 17 and its text at (left, top + 1) in black.
void AppendFunctionKeyBand(const PixelRect& band, std::u16string text, DisplayList& out);

}  // namespace rovo::screen
