// A unit typed into a value of the registration window, with its braille
// indicators: the document's typing rules (typing_indicators.h), all of them
// whatever the follow level, and a foreign quotation stays open to the end
// of the value.
#pragma once

#include <string>

namespace rovo {

struct RegistrationTyping {
  int input_method = 2;        // letters take their signs in method 1 only
  int space_after_period = 0;  // 0: one blank after a full stop, 1: two
  unsigned entry_width = 32;
};

struct RegisteredValue {
  std::string value;
  unsigned column = 0;
};

// One unit typed at `column` of `value`: `source` is what was typed (the key,
// or the romaji of a kana), `cells` its braille.
RegisteredValue TypeIntoValue(const std::string& value, unsigned column, const std::string& source,
                              const std::string& cells, const RegistrationTyping& typing);

}  // namespace rovo
