#include "rovo/core/catalog/catalog_record.h"

#include <gtest/gtest.h>

namespace rovo {
namespace {

TEST(Catalog, FieldsGoToTheirSlotsPaddedWithBlanks) {
  CatalogRecord record;
  record.fields[CatalogRecord::kTitle] = "Title";
  record.fields[CatalogRecord::kRemarks] = "\x94\xF5\x8D\x6C";  // 備考
  std::string block = PackCatalog(record);
  ASSERT_EQ(block.size(), 504u);
  EXPECT_EQ(block.substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(block.substr(10, 50), "Title" + std::string(45, ' '));
  EXPECT_EQ(block.substr(358, 4), "\x94\xF5\x8D\x6C");
  EXPECT_EQ(block.substr(458), std::string(46, ' '));
  CatalogRecord back = UnpackCatalog(block);
  EXPECT_EQ(back.fields[CatalogRecord::kTitle], "Title" + std::string(45, ' '));
  EXPECT_EQ(back.fields[CatalogRecord::kSubtitle], std::string(50, ' '));
}

TEST(Catalog, LongTextIsCutAtTheSlotWithoutSplittingACharacter) {
  CatalogRecord record;
  // 19 one-byte characters then kana: the 20-byte date slot has room for one
  // byte more, which must not be half a kana.
  record.fields[CatalogRecord::kDateOfIssue] = std::string(19, '1') + "\x82\xA0\x82\xA0";
  record.fields[CatalogRecord::kBookCode] = std::string(80, 'B');
  std::string block = PackCatalog(record);
  ASSERT_EQ(block.size(), 504u);
  EXPECT_EQ(block.substr(210, 20), std::string(19, '1') + " ");
  EXPECT_EQ(block.substr(230, 36), std::string(36, 'B'));
  EXPECT_EQ(block[266], ' ');  // the transcriber slot is untouched
}

TEST(Catalog, ASlotEndingInALoneLeadByteKeepsItsBytesThroughASave) {
  std::string block(504, ' ');
  const std::string title = std::string(49, 'T') + "\x82";  // lead byte of a cut kana
  block.replace(10, 50, title);
  const std::string remarks = "\x94\xF5\x8D";  // 備 and half of 考, then blanks
  block.replace(358, 3, remarks);
  EXPECT_EQ(PackCatalog(UnpackCatalog(block)), block);
}

TEST(Catalog, UnpackStopsAtNulAndToleratesShortBlocks) {
  std::string block(504, ' ');
  block.replace(10, 6, std::string("ab\0cd", 5) + "e");
  EXPECT_EQ(UnpackCatalog(block).fields[CatalogRecord::kTitle], "ab");
  CatalogRecord shortRecord = UnpackCatalog(std::string(12, 'x'));
  EXPECT_EQ(shortRecord.fields[CatalogRecord::kTitle], "xx" + std::string(48, ' '));
  EXPECT_EQ(shortRecord.fields[CatalogRecord::kRemarks], std::string(100, ' '));
}

}  // namespace
}  // namespace rovo
