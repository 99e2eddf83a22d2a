/*
 * Passes the document's settings and the typed unit to AddTypingIndicators, together with one
 * process-wide flag for an open foreign quotation. That call reads and updates the flag, so the
 * state left by one typed unit is the starting point of the next, whichever line or document it is
 * typed in.
 */
#include "rovo/core/indicators/automatic_indicators.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/indicators/typing_indicators.h"

namespace rovo {
namespace {

bool quotation_open = false;

}  // namespace

IndicatorResult AutomaticIndicators::ApplyIndicators(const BrailleDocument& document,
                                                     unsigned column, const std::string& source,
                                                     const std::string& cells,
                                                     const std::string& line) {
  const IndicatorPolicy policy{document.FollowLevel(), document.InputMethod(),
                               document.options().SpaceAfterPeriod(), document.InsertMode() == 1,
                               QuotationEnd::kClosingSign};
  return AddTypingIndicators(policy, line, column, source, cells, quotation_open);
}

bool ForeignQuotationOpen() {
  return quotation_open;
}
void SetForeignQuotationOpen(bool open) {
  quotation_open = open;
}

}  // namespace rovo
