// The braille indicators typing in the document adds, up to the document's
// follow level (typing_indicators.h). Plugged into InsertTyped for the
// keyboard input methods.
#pragma once

#include <string>

#include "rovo/core/editing/indicator_rules.h"

namespace rovo {

class AutomaticIndicators : public IndicatorRules {
 public:
  IndicatorResult ApplyIndicators(const BrailleDocument& document, unsigned column,
                                  const std::string& source, const std::string& cells,
                                  const std::string& line) override;
};

// The foreign-quotation flag, shared by the whole process: a quotation opened
// on one line stays open while typing on the next.
bool ForeignQuotationOpen();
void SetForeignQuotationOpen(bool open);

}  // namespace rovo
