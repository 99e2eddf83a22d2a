// The label a function-key band shows for F1..F10 under the modifier keys
// held: the command bound to that key in their key table.
#pragma once

#include <string>

namespace rovo::commands {

// modifier_table: 0 (none), 16 (Shift) or 17 (Ctrl); key 1..10.
std::u16string FunctionKeyLabel(int modifier_table, int key, int input_method);

}  // namespace rovo::commands
