// The braille indicators a typed unit takes: foreign-letter and capital signs
// before letters, the number sign before digits, connectors between numbers
// or letters and kana, and blanks after a full stop or comma. The document
// applies them up to its follow level; the short-text registration window
// applies them all, to a value of its own.
#pragma once

#include <string>

#include "rovo/core/editing/indicator_rules.h"
#include "rovo/core/indicators/letter_context.h"

namespace rovo {

// The follow level at which every indicator applies.
inline constexpr int kEveryIndicator = 3;

struct IndicatorPolicy {
  int follow_level = kEveryIndicator;
  int input_method = 2;            // letters take their signs in method 1 only
  int blanks_after_full_stop = 0;  // 0: one blank, 1: two
  bool insert = true;              // else the cells type over those at the column
  QuotationEnd quotation_end = QuotationEnd::kClosingSign;
};

// `cells` typed at `column` of `line` (`source` is what was typed: the key,
// or the romaji of a kana). `quotation`, a foreign quotation left open
// before the line, is carried in and out.
IndicatorResult AddTypingIndicators(const IndicatorPolicy& policy, const std::string& line,
                                    unsigned column, const std::string& source,
                                    const std::string& cells, bool& quotation);

}  // namespace rovo
