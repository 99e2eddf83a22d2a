// The six key tables, one byte per entry: 0 no binding, 1..254 a command
// number, 255 a prefix. Tables 16, 17, 18, 27 and 35 keep single keys in
// bytes 0..149 and two-key sequences from byte 150 (150 + first × 150 +
// second); a key code of 150 or more therefore lands in the row of
// sequences whose first key is 0, which no sequence uses. The plain table
// keeps a fallback map in bytes 150..299, so its codes of 150 or more read
// the fallback entry of code − 150.
#pragma once

#include <cstdint>

#include "rovo/core/input/input_methods.h"
#include "rovo/core/keys/key_bindings.h"

namespace rovo::keys {

// Single-key entry of table 16/17/18/27/35; 0 for any other id.
uint8_t LookupKey(int table, unsigned key);
// Two-key entry of table 16/17/18/27/35; 0 for any other id.
uint8_t LookupKeyPair(int table, unsigned first, unsigned second);

// What the plain-table look-up depends on besides the key.
struct PlainKeyContext {
  int input_method = kRomaji;
  int six_dot_layout = 0;
  uint8_t user_enter_key = 0;      // of the user-defined layout 6
  uint8_t user_backspace_key = 0;  // of the user-defined layout 6
};

// The plain table with the fallback rule and the six-dot special cases.
uint8_t LookupPlainKey(unsigned key, const PlainKeyContext& context);

}  // namespace rovo::keys
