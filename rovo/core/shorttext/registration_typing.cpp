/*
 * Inserts one typed unit with its indicator cells into a registration value, then cuts value and
 * column to the entry width. The document's own typing rules do the insertion; this code sets
 * their policy and limits the result.
 */
#include "rovo/core/shorttext/registration_typing.h"

#include <algorithm>

#include "rovo/core/indicators/typing_indicators.h"

namespace rovo {

RegisteredValue TypeIntoValue(const std::string& value, unsigned column, const std::string& source,
                              const std::string& cells, const RegistrationTyping& typing) {
  column = std::min<unsigned>(column, static_cast<unsigned>(value.size()));
  const IndicatorPolicy policy{kEveryIndicator, typing.input_method, typing.space_after_period,
                               true, QuotationEnd::kValueEnd};
  bool quotation = false;  // only the value's own cells open one
  IndicatorResult typed = AddTypingIndicators(policy, value, column, source, cells, quotation);
  RegisteredValue result;
  result.value = std::move(typed.line);
  if (result.value.size() > typing.entry_width) result.value.resize(typing.entry_width);
  // With width 32, column 31 and two cells without indicators, 33 is held to 32.
  result.column = static_cast<unsigned>(
      std::min<size_t>(column + cells.size() + typed.added, typing.entry_width));
  return result;
}

}  // namespace rovo
