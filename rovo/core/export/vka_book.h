// A VKA file read as a book on its own, without an editor window: its
// catalog, its layout and its lines, the settings left untouched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/document/vka_format.h"

namespace rovo {

// The body's lines exactly as stored: CR LF or LF ends a line; bytes after
// the last line end are a last line of their own.
std::vector<std::string> RawVkaLines(std::string_view body);
// The same lines as views into `body`.
std::vector<std::string_view> RawVkaLineViews(std::string_view body);

struct VkaBook {
  std::string catalog_block;  // the first 504 bytes
  VkaLayout layout{};
  std::string_view body;  // the bytes after the header
};

// A whole VKA file: the header (pages counted from the lines) and the lines
// with CR LF.
std::string BuildVkaFile(const std::string& catalog_block, const std::vector<std::string>& lines,
                         const VkaLayout& layout);

// False when the header is shorter than 514 bytes or its layout unusable.
bool ParseVkaBook(std::string_view bytes, VkaBook& book);

}  // namespace rovo
