// Every fault of a book at once, for the check list window and rovoconv
// check: the data check's faults at the chosen level, lines longer than a
// line holds, and bytes that are no cell, in the order of the book.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "rovo/core/document/document_layout.h"

namespace rovo {

class BrailleDocument;
class LineSource;

struct CheckFault {
  size_t document_line = 0;  // counted from 0, page lines included
  size_t column = 0;         // counted from 0
  std::string words;         // the fault in words (UTF-8)
  bool operator==(const CheckFault&) const = default;
};

// page_lines: the page lines kept apart (page-line processing on), else empty.
std::vector<CheckFault> ListFaults(const LineSource& body, const LineSource& page_lines,
                                   const DocumentLayout& layout, int level);
// The same faults in the same order, each given to `take` as it is found
// (a large book's faults are not all held at once).
void ForEachFault(const LineSource& body, const LineSource& page_lines,
                  const DocumentLayout& layout, int level,
                  const std::function<void(const CheckFault&)>& take);
std::vector<CheckFault> ListFaults(const BrailleDocument& document);

// "3ページ 12行 5マス: 数符の後が数字ではありません", counted from 1.
std::string FaultSentence(const CheckFault& fault, unsigned lines_per_page);

// Puts the caret on the fault's cell, scrolling its line into view.
void ShowFault(BrailleDocument& document, const CheckFault& fault);

}  // namespace rovo
