// A book as the printing program sees it: pages of lines of cells, read from
// a VKA file, and what goes to an embosser or a file for a range of pages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rorerev {

struct BraillePage {
  std::vector<std::string> lines;  // the page line first, as on paper
};

struct BrailleBook {
  unsigned cells_per_line = 32;
  unsigned lines_per_page = 22;
  std::vector<BraillePage> pages;
};

// The book in the file; a reason (UTF-8) when it is not a VKA book. A
// lines_per_page other than 0 overrides the header's (the editor passes it).
std::optional<BrailleBook> LoadBook(const std::string& path, unsigned lines_per_page,
                                    std::string& reason);

// Pages from..to, counted from 1 and clamped to the book.
struct PageRange {
  size_t from = 1;
  size_t to = 1;
};
PageRange ClampRange(const BrailleBook& book, PageRange range);

// Braille Ready Format of the range: what an embosser is sent.
std::optional<std::string> BrfOfRange(const BrailleBook& book, PageRange range,
                                      std::string& reason);

// The bytes as the whole new content of the file, put in place only when
// complete; false with the file-error text.
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& reason);

// Print copies the editor made are the printing program's to delete.
bool IsEditorPrintCopy(const std::string& path);

}  // namespace rorerev
