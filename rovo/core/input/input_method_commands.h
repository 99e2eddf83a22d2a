// Switching the input method and the follow level: the operations the
// window's commands, menu items and the symbol panel's messages call.
#pragma once

#include <string_view>

#include "rovo/core/input/input_methods.h"

namespace rovo {

class BrailleDocument;
class OptionStore;

// Status text of a method for the window title; command 10's label too.
std::u16string_view InputMethodStatusText(int method);

// The edit menu's input-method items (kMenuEditRomaji...); false for any
// other id.
bool SelectInputMethodByMenu(BrailleDocument& document, int menu_id);

// Command 10: romaji, alphanumeric-kana, six-dot in turn.
void CycleInputMethod(BrailleDocument& document);
// Command 42: between six-dot and the keyboard method the input-method
// setting pairs it with.
void ToggleSixDot(BrailleDocument& document, const OptionStore& options);
// Command 44: between romaji and alphanumeric-kana.
void ToggleRomajiAlphanumeric(BrailleDocument& document);
// Command 45: follow level 0 -> 1 -> 2 -> 3 -> 0.
void CycleFollowLevel(BrailleDocument& document);

}  // namespace rovo
