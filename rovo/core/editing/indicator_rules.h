// The hook through which typing in the keyboard input methods adds braille
// indicators. The rule set itself lives with the input methods; until one is
// given, typing adds nothing.
#pragma once

#include <string>

namespace rovo {

class BrailleDocument;

struct IndicatorResult {
  std::string line;    // before + indicators + cells + blanks + after
  unsigned added = 0;  // indicator and blank cells the caret moves over too
};

class IndicatorRules {
 public:
  virtual ~IndicatorRules() = default;
  // line is the caret line, already padded to the caret column.
  virtual IndicatorResult ApplyIndicators(const BrailleDocument& document, unsigned column,
                                          const std::string& source, const std::string& cells,
                                          const std::string& line);
};

// The new line with nothing added: before + cells + after, where after starts
// past the overwritten cells in overwrite mode.
std::string SpliceCells(const std::string& line, unsigned column, const std::string& cells,
                        size_t overwritten);

}  // namespace rovo
