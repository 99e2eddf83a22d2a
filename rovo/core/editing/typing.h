// Typing at the caret: the cells of a typed key (with indicators for the
// keyboard input methods) or of a six-key chord go into the caret line,
// which wraps into its paragraph when it grows past the line width.
#pragma once

#include <string>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/editing/indicator_rules.h"

namespace rovo {

// source is what the user typed for one unit; cells its braille cells.
EditResult InsertTyped(BrailleDocument& document, const std::string& source,
                       const std::string& cells, IndicatorRules& rules);
EditResult InsertTyped(BrailleDocument& document, const std::string& source,
                       const std::string& cells);

EditResult InsertChord(BrailleDocument& document, const std::string& cells);

}  // namespace rovo
