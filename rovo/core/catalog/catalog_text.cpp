/*
 * Turns the slots of a book's catalog block into text for display. A block from ReadCatalogBlock
 * can go straight to DisplayCatalogBlock, which unpacks it and sends each slot through
 * DisplayCatalogText. Nothing is kept between calls.
 */
#include "rovo/core/catalog/catalog_text.h"

#include "platform/codec.h"
#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"

namespace rovo {

std::string TrimCatalogField(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string DisplayCatalogText(std::string_view slot) {
  std::string text;
  text.reserve(slot.size());
  // Steps by whole characters, so that a trail byte is not taken for a lead byte; a lead byte that
  // ends the slot has no partner and is copied alone.
  for (size_t i = 0; i < slot.size();) {
    auto lead = static_cast<unsigned char>(slot[i]);
    if (platform::IsSjisLeadByte(lead) && i + 1 < slot.size()) {
      if (lead == 0x81 && static_cast<unsigned char>(slot[i + 1]) == 0x40) {
        text += "  ";
      } else {
        text.append(slot.substr(i, 2));
      }
      i += 2;
    } else {
      text.push_back(slot[i++]);
    }
  }
  // Trimming comes last, so blanks made from full-width ones go too: 41 81 40 20 becomes "A".
  return TrimCatalogField(text);
}

std::array<std::string, CatalogRecord::kFieldCount> DisplayCatalogBlock(std::string_view block) {
  CatalogRecord record = UnpackCatalog(block);
  std::array<std::string, CatalogRecord::kFieldCount> texts;
  for (size_t f = 0; f < texts.size(); ++f) texts[f] = DisplayCatalogText(record.fields[f]);
  return texts;
}

std::optional<std::string> ReadCatalogBlock(const std::string& path, MessageHost& messages) {
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    ReportFileError(messages, path, error);
    return std::nullopt;
  }
  bytes.resize(kCatalogBlockSize, ' ');
  return bytes;
}

}  // namespace rovo
