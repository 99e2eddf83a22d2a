#include "rovo/core/catalog/catalog_record.h"

#include "platform/codec.h"

namespace rovo {

std::string PackCatalog(const CatalogRecord& record) {
  std::string block(kCatalogBlockSize, ' ');
  for (size_t f = 0; f < CatalogRecord::kFieldCount; ++f) {
    const CatalogRecord::Slot& slot = CatalogRecord::kSlots[f];
    const std::string& text = record.fields[f];
    // Bytes that fit are kept as they are, even a lone lead byte at the end
    // of a slot (written so by another program); only text longer than its
    // slot is cut, and then between characters.
    size_t length =
        text.size() <= slot.width ? text.size() : platform::SjisPrefixLength(text, slot.width);
    block.replace(slot.offset, length, text, 0, length);
  }
  return block;
}

CatalogRecord UnpackCatalog(std::string_view block) {
  CatalogRecord record;
  for (size_t f = 0; f < CatalogRecord::kFieldCount; ++f) {
    const CatalogRecord::Slot& slot = CatalogRecord::kSlots[f];
    std::string text(slot.width, ' ');
    if (slot.offset < block.size()) {
      std::string_view available = block.substr(slot.offset, slot.width);
      text.replace(0, available.size(), available);
    }
    size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    record.fields[f] = std::move(text);
  }
  return record;
}

}  // namespace rovo
