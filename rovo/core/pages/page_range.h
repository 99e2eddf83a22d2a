// The rules of the three page-range dialogs (file insertion, write-out and
// page deletion) on OK: what the from, to and before-page boxes give.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/common/message_box.h"

namespace rovo {

struct PageRangeEntry {
  bool all = false;
  std::string from_text;
  std::string to_text;
  size_t offered_pages = 0;  // the inserted file's pages, else the document's
  // Insertion only: the page to insert before, checked against the document.
  std::optional<std::string> before_text;
  size_t document_pages = 0;
};

struct PageRange {
  size_t from = 1;
  size_t to = 1;
  size_t before = 0;
};

// The range to use, or nothing after telling the user what is wrong (the
// dialog then stays open).
std::optional<PageRange> AcceptPageRange(const PageRangeEntry& entry, MessageHost& messages);

}  // namespace rovo
