// Pages and files: the layout and page count of another VKA file, inserting
// its pages into the document, and writing a range of the document's pages
// out to a new VKA file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/vka_format.h"

namespace rovo {

// Each reports its file errors itself and gives nothing.
std::optional<VkaLayout> ReadFileLayout(const std::string& path, MessageHost& messages);
std::optional<size_t> CountFilePages(const std::string& path, MessageHost& messages);

struct InsertRequest {
  std::string path;
  size_t from = 1;  // pages of the file, counted from 1
  size_t to = 1;
  size_t before_page = 0;  // 0: at the document's start
};

// Inserts what the file holds of the pages; a file that ends early is
// reported after its whole lines went in. True when the file could be read.
bool InsertPages(BrailleDocument& document, const InsertRequest& request, MessageHost& messages);

struct WriteRequest {
  std::string target;
  size_t from = 1;
  size_t to = 1;
};

// The target appears only when complete; on failure nothing is left of it.
bool WritePages(BrailleDocument& document, const WriteRequest& request,
                const CatalogRecord& catalog, MessageHost& messages);

}  // namespace rovo
