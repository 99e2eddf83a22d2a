// The catalog as the user sees it: field labels, and slot text made fit for
// an edit box (a full-width blank as two blanks, trailing blanks dropped).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"

namespace rovo {

// The labels of the ten fields, in slot order (UTF-8).
inline constexpr std::array<const char*, CatalogRecord::kFieldCount> kCatalogLabels = {
    "［書　名］",     "［サブタイトル］", "［著　者］", "［出版社］", "［発行日］",
    "［図書コード］", "［点　訳］",       "［校　正］", "［作成日］", "［備　考］",
};

// Shift-JIS in, Shift-JIS out.
std::string DisplayCatalogText(std::string_view slot);

// The text of each slot of a catalog block, shown as above; a block shorter
// than 504 bytes reads as if padded with blanks.
std::array<std::string, CatalogRecord::kFieldCount> DisplayCatalogBlock(std::string_view block);

// The field without its trailing blanks.
std::string TrimCatalogField(std::string_view text);

// The catalog block of a file: its first 504 bytes, blanks after a short
// file's end. A file that cannot be read is reported and gives nothing.
std::optional<std::string> ReadCatalogBlock(const std::string& path, MessageHost& messages);

}  // namespace rovo
