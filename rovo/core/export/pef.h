// Portable Embosser Format (PEF 1.0): a book as one volume of pages of rows
// of Unicode braille cells, its catalog as the Dublin Core metadata.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/export/brf.h"

namespace rovo {

inline constexpr std::string_view kPefNamespace = "http://www.daisy.org/ns/2008/pef";
inline constexpr std::string_view kDublinCoreNamespace = "http://purl.org/dc/elements/1.1/";
// A bigger file is refused unread: a book of the most pages fits well below.
inline constexpr size_t kMostPefBytes = 64u << 20;

struct PefBook {
  CatalogRecord catalog;  // Shift-JIS fields
  VkaLayout layout{};
  std::vector<std::string> lines;  // cell codes, lines_per_page to a page
};

// The book's lines, lines_per_page to a page (page lines included, as the
// book keeps them). False at a byte that is no cell.
bool WritePef(const PefBook& book, std::string& out, BrfFault& fault);

struct PefReading {
  unsigned cells = 0;           // 0: the volume's columns
  unsigned lines_per_page = 0;  // 0: the volume's rows
  bool wrap = false;            // rows longer than a line go on over the next lines
};

// A PEF file as a book: the pages of all its volumes in order. False, with
// the place (page and row counted from 1 over the whole book, or 0) and the
// reason in Japanese, for anything that is no PEF or does not fit a book:
// not XML, another namespace, a document type (no entity is ever expanded),
// 8-dot cells, characters outside the braille patterns, rows or pages longer
// than the layout, more pages than a book holds.
bool ReadPef(std::string_view bytes, const PefReading& how, PefBook& book, BrfFault& fault);

}  // namespace rovo
