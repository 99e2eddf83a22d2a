/*
 * Checks the conversion of single slots and of a whole packed block, byte for byte in Shift-JIS.
 */
#include <gtest/gtest.h>

#include "rovo/core/catalog/catalog_text.h"

namespace rovo {
namespace {

TEST(DisplayCatalogText, SlotTextAsAnEditBoxShowsIt) {
  const struct {
    const char* name;
    std::string slot;
    std::string shown;
  } cases[] = {
      {"a kanji and 48 blanks", "\x93\x5F" + std::string(48, ' '), "\x93\x5F"},
      {"one character and blanks", "A" + std::string(49, ' '), "A"},
      {"a full-width blank becomes two blanks",
       "A\x81\x40"
       "B  ",
       "A  B"},
      {"a trailing full-width blank is dropped", "A\x81\x40", "A"},
      {"blanks only", std::string(20, ' '), ""},
      {"a trail byte that looks like a blank stays", "\x83\x40 ", "\x83\x40"},
      {"a lead byte cut off at the end", "AB\x93", "AB\x93"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DisplayCatalogText(c.slot), c.shown);
  }
}

// Goes through PackCatalog and back, so the slot offsets take part. In the last check the ten
// digits fill offsets 0 to 9, and TITLE begins at offset 10, where the title slot starts.
TEST(DisplayCatalogText, EachSlotOfABlock) {
  CatalogRecord record;
  record.fields[CatalogRecord::kAuthor] = "\x81\x40X";
  // Exactly the width of the remarks slot, so nothing is cut and no blank is left to trim.
  record.fields[CatalogRecord::kRemarks] = std::string(100, 'R');
  std::array<std::string, CatalogRecord::kFieldCount> shown =
      DisplayCatalogBlock(PackCatalog(record));
  EXPECT_EQ(shown[CatalogRecord::kTitle], "");
  EXPECT_EQ(shown[CatalogRecord::kAuthor], "  X");
  EXPECT_EQ(shown[CatalogRecord::kRemarks], std::string(100, 'R'));
  // A block cut short reads as blanks.
  EXPECT_EQ(DisplayCatalogBlock("0123456789TITLE")[CatalogRecord::kTitle], "TITLE");
}

}  // namespace
}  // namespace rovo
