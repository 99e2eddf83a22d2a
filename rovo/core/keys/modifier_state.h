// Which key table a key message reads, from the Ctrl and Shift keys held.
#pragma once

namespace rovo::keys {

struct KeyboardState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Table id 0, 16, 17 or 18. Shift alone only counts for keys that do not
// type: Shift with a letter is just a capital letter.
int ModifierState(unsigned message, unsigned code, const KeyboardState& held, int input_method);

}  // namespace rovo::keys
