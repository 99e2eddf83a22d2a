/*
 * Replays the cells from left to right to find the state they leave at the caret.
 */
#include "rovo/core/indicators/letter_context.h"

#include "rovo/core/translation/cell_tables.h"

namespace rovo {
LetterContext ScanLetterContext(std::string_view before, bool& quotation, QuotationEnd end) {
  LetterContext context;
  for (size_t i = 0; i < before.size(); ++i) {
    char c = before[i];
    if (c == ';') {
      context = {true, false, false};
    } else if (c == '8') {
      quotation = true;
      context.capital = context.double_capital = false;
    } else if (c == '0' && end == QuotationEnd::kClosingSign) {
      quotation = false;
    } else if (!context.run && !quotation) {
      continue;
    } else if (c == ',') {
      bool doubled = i + 1 < before.size() && before[i + 1] == ',';
      context.capital = !doubled;
      // The state outlasts the letters: ";,A" ends with capital set, ";,,AB" with double_capital.
      context.double_capital = doubled;
      if (doubled) ++i;
    } else if (c == '/') {
      context.capital = context.double_capital = false;
    } else if (!cells::IsLetterCell(c) && c != '4') {
      context = {};
    }
  }
  return context;
}

}  // namespace rovo
