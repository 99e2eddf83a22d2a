// The book catalog kept in the first 504 bytes of every VKA file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rovo {

inline constexpr size_t kCatalogBlockSize = 504;

// Ten Shift-JIS strings, in slot order.
struct CatalogRecord {
  enum Field {
    kTitle,
    kSubtitle,
    kAuthor,
    kPublisher,
    kDateOfIssue,
    kBookCode,
    kTranscriber,
    kProofreader,
    kDateOfMaking,
    kRemarks,
    kFieldCount
  };
  std::array<std::string, kFieldCount> fields;

  struct Slot {
    size_t offset;
    size_t width;
  };
  static constexpr std::array<Slot, kFieldCount> kSlots = {{
      {10, 50},
      {60, 50},
      {110, 50},
      {160, 50},
      {210, 20},
      {230, 36},
      {266, 36},
      {302, 36},
      {338, 20},
      {358, 100},
  }};
};

// Blanks with each field in its slot; a field longer than its slot is cut at
// the slot width without splitting a two-byte character.
std::string PackCatalog(const CatalogRecord& record);
// Each slot up to its first NUL byte, trailing blanks kept. A block shorter
// than 504 bytes reads as if padded with blanks.
CatalogRecord UnpackCatalog(std::string_view block);

}  // namespace rovo
