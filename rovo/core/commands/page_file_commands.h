// File insertion and write-out: choosing the other VKA file, the questions
// about its layout or an existing file, the page range in dialog 157 or 158
// (whose "all" flags are kept in the settings), then the page routines.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/files/file_commands_host.h"
#include "rovo/core/pages/page_range.h"

namespace rovo::commands {

// What the range dialog shows. Insertion (dialog 157) also has the page to
// insert before; the names are file name and extension only.
struct PageFileRequest {
  std::string first_name;   // the inserted file; for write-out the current one
  std::string second_name;  // the current file; for write-out the target
  size_t from = 1;
  size_t to = 1;
  size_t offered_pages = 1;  // what "all" means
  bool all = false;
  std::optional<size_t> before_page;
  size_t document_pages = 1;
};

struct PageFileChoice {
  PageRange range;
  bool all = false;
};

using PageFileDialog = std::function<std::optional<PageFileChoice>(const PageFileRequest&)>;

struct PageFileParts {
  BrailleDocument& document;
  const CatalogRecord& catalog;
  MessageHost& messages;
  FileChooser& chooser;
  PageFileDialog range_dialog;
  std::string document_path;
  bool untitled = false;
  std::string window_title;
};

// True when pages went into the document.
bool InsertFileCommand(const PageFileParts& parts);
// True when the file was written.
bool WriteOutCommand(const PageFileParts& parts);

// The name a range dialog shows for a path: name and extension; the
// editor's own work file shows as nothing.
std::string ShownFileName(const std::string& path);

}  // namespace rovo::commands
