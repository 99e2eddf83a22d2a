// What the cells before the caret leave open: a foreign-letter run, a
// foreign quotation, and the capital state inside them.
#pragma once

#include <string_view>

namespace rovo {

// Where a foreign quotation ends: at its closing sign, or (in a short-text
// value) not before the end of the value.
enum class QuotationEnd { kClosingSign, kValueEnd };

struct LetterContext {
  bool run = false;  // a foreign-letter run opened by ";"
  bool capital = false;
  bool double_capital = false;
};

// Scans `before` from its start. The quotation flag is carried in and out:
// a quotation opened on an earlier line is still open.
LetterContext ScanLetterContext(std::string_view before, bool& quotation, QuotationEnd end);

}  // namespace rovo
