// The line walk of a saved document, shared by saving and its benchmark,
// and the whole file it makes.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/vka_format.h"

namespace rovo {

template <typename Fn>
void ForEachSavedLine(const BrailleDocument& document, Fn&& fn) {
  const LineList& body = document.body();
  const LineList& pages = document.page_lines();
  // With no page lines kept (a file loaded with page-line processing off), the
  // body holds every line in order; the slot walk would put an empty line at
  // every page start instead.
  if (pages.empty()) {
    for (size_t i = 0; i < body.size(); ++i) fn(body[i]);
    return;
  }
  static const std::string kNoLine;
  size_t per_page = document.Layout().lines_per_page;
  size_t next_body = 0;
  size_t next_page = 0;
  for (size_t slot = 0; next_body < body.size(); ++slot) {
    if (slot % per_page == 0) {
      fn(next_page < pages.size() ? pages[next_page] : kNoLine);
      ++next_page;
    } else {
      fn(body[next_body++]);
    }
  }
}

template <typename Write>
void WriteVkaFile(const BrailleDocument& document, const CatalogRecord& catalog, Write&& write) {
  const DocumentLayout layout = document.Layout();
  write(BuildVkaHeader(PackCatalog(catalog), document.PageCount(),
                       {layout.cells_per_line, layout.lines_per_page}));
  ForEachSavedLine(document, [&](const std::string& line) {
    write(line.empty() ? std::string_view("  ") : std::string_view(line));
    write("\r\n");
  });
}

}  // namespace rovo
