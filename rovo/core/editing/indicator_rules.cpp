/*
 * Builds the caret line that results from typing cells, as the default rule set that adds no
 * indicators and so reports 0 extra cells.
 */
#include "rovo/core/editing/indicator_rules.h"

#include "rovo/core/document/braille_document.h"

namespace rovo {

IndicatorResult IndicatorRules::ApplyIndicators(const BrailleDocument& document, unsigned column,
                                                const std::string& /*source*/,
                                                const std::string& cells, const std::string& line) {
  // Mode 1 inserts; otherwise as many cells are replaced as are typed. Typing "XY" at column 1 of
  // "ABCD" gives "AXYBCD" or "AXYD".
  size_t overwritten = document.InsertMode() == 1 ? 0 : cells.size();
  return {SpliceCells(line, column, cells, overwritten), 0};
}

std::string SpliceCells(const std::string& line, unsigned column, const std::string& cells,
                        size_t overwritten) {
  std::string result = line.substr(0, column);
  result += cells;
  if (column + overwritten < line.size()) result.append(line, column + overwritten);
  return result;
}

}  // namespace rovo
