/*
 * Checks the PEF writer and reader, and the BRF pair, from both sides. Written files go through
 * PefRules, which shares no code with the writer, and read files are put together by hand from Pef
 * and Volume, so a mistake made alike in writer and reader still shows. The round trips at the end
 * then send a book out and back and compare everything at once. Book lines are braille ASCII, one
 * byte a cell, while PEF rows are UTF-8 braille patterns.
 */
#include <gtest/gtest.h>

#include "platform/codec.h"
#include "rovo/core/export/brf.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/export/tests/pef_rules.h"
#include "rovo/core/export/vka_book.h"

namespace rovo::testing {
namespace {

using Lines = std::vector<std::string>;

// Catalog fields hold Shift-JIS, so the UTF-8 literals are converted here; the other fields stay
// as the record makes them.
CatalogRecord Catalog(const char* title_utf8, const char* author_utf8) {
  CatalogRecord c;
  c.fields[CatalogRecord::kTitle] = platform::Utf8ToSjis(title_utf8);
  c.fields[CatalogRecord::kAuthor] = platform::Utf8ToSjis(author_utf8);
  return c;
}

// A complete file around the given volumes. The identifier x is always present and comes back as
// the book code; `meta` adds more entries after it.
std::string Pef(const std::string& volumes, const std::string& meta = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
         "<head><meta><dc:format>application/x-pef+xml</dc:format>"
         "<dc:identifier>x</dc:identifier>" +
         meta + "</meta></head>\n<body>" + volumes + "</body></pef>\n";
}

// The pages stand in one section. A caller that wants two closes and reopens the section inside
// `pages`, as the foreign file below does. The layout is 6 cells by 3 lines unless given.
std::string Volume(const std::string& pages, int cols = 6, int rows = 3) {
  return "<volume cols=\"" + std::to_string(cols) + "\" rows=\"" + std::to_string(rows) +
         "\" rowgap=\"0\" duplex=\"true\"><section>" + pages + "</section></volume>";
}

TEST(PefWriter, SmallBooksKeepTheSchemasRules) {
  const struct {
    const char* name;
    PefBook book;
    std::vector<Lines> pages;  // rows as braille patterns
  } cases[] = {
      {"one page", {{}, {6, 3}, {"AB", "#A"}}, {{"⠁⠃", "⠼⠁"}}},
      {"several pages, the last short",
       {{}, {6, 2}, {"A", "B", "C", "D", "E"}},
       {{"⠁", "⠃"}, {"⠉", "⠙"}, {"⠑"}}},
      {"empty lines and blanks", {{}, {6, 3}, {"", "  ", " ,\""}}, {{"", "⠀⠀", "⠀⠠⠐"}}},
      {"no lines at all", {{}, {6, 3}, {}}, {{}}},
      {"a catalog with Japanese and markup characters",
       {Catalog("点字の<本> & 続き", "山田 \"太郎\""), {32, 22}, {"A"}},
       {{"⠁"}}},
  };
  // Five lines at 2 to a page give pages of 2, 2 and 1 rows, the last not filled up. A book
  // without lines still gives one page without rows, since PefRules refuses an empty section.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    BrfFault fault;
    ASSERT_TRUE(WritePef(c.book, out, fault)) << fault.reason;
    PefRules rules;
    // Check comes first, because it fills the pages and the language compared below.
    EXPECT_EQ(rules.Check(out), "") << out;
    EXPECT_EQ(rules.pages, c.pages);
    EXPECT_EQ(rules.language, "ja");
  }
}

TEST(PefWriter, TheCatalogIsTheMetadata) {
  std::string out;
  BrfFault fault;
  ASSERT_TRUE(WritePef({Catalog("点字の<本> & 続き", "山田"), {32, 22}, {"A"}}, out, fault));
  PefRules rules;
  ASSERT_EQ(rules.Check(out), "");
  // Read through the parser, so the escapes for < and & are already undone. PefRules keeps no
  // creator, so that one is looked for in the raw text.
  EXPECT_EQ(rules.title, "点字の<本> & 続き");
  EXPECT_NE(out.find("<dc:creator>山田</dc:creator>"), std::string::npos) << out;
}

TEST(PefWriter, AByteThatIsNoCellIsNamed) {
  std::string out;
  BrfFault fault;
  EXPECT_FALSE(WritePef({{}, {6, 2}, {"A", "B", "Ca"}}, out, fault));
  EXPECT_EQ(fault.page, 2u);
  EXPECT_EQ(fault.line, 1u);
  EXPECT_EQ(fault.column, 2u);
  // The two good lines before the fault leave nothing behind in the output.
  EXPECT_TRUE(out.empty());
}

TEST(PefReader, AForeignFileBecomesABook) {
  // Written by hand as another program might: two volumes, sections,
  // empty rows, metadata in any order, elements of other namespaces.
  std::string pef =
      Pef(Volume("<page><row>⠁⠃⠉</row><row/></page><page><row>⠀⠼⠁</row></page>") +
              "<x:note xmlns:x=\"urn:other\">ignored</x:note>" +
              Volume("<page><row>⠿⠿</row></page></section><section><page><row>⠠⠐</row></page>"),
          "<dc:creator>著者</dc:creator><dc:title>書名 &amp; "
          "副題</dc:title><dc:date>2026-04-01</dc:date>");
  PefBook book;
  BrfFault fault;
  ASSERT_TRUE(ReadPef(pef, {}, book, fault)) << fault.reason;
  EXPECT_EQ(book.layout.cells_per_line, 6u);
  EXPECT_EQ(book.layout.lines_per_page, 3u);
  // Each page but the last is filled to 3 lines with lines of two blanks, so the next page starts
  // where it should: "ABC" and the empty row get one such line, and the page with ⠿⠿ gets two. The
  // empty row itself stays "". Volumes and sections leave no other trace.
  EXPECT_EQ(book.lines, (Lines{"ABC", "", "  ", " #A", "  ", "  ", "==", "  ", "  ", ",\""}));
  EXPECT_EQ(platform::SjisToUtf8(book.catalog.fields[CatalogRecord::kTitle]), "書名 & 副題");
  EXPECT_EQ(platform::SjisToUtf8(book.catalog.fields[CatalogRecord::kAuthor]), "著者");
  EXPECT_EQ(platform::SjisToUtf8(book.catalog.fields[CatalogRecord::kDateOfIssue]), "2026-04-01");
  // The identifier that Pef puts into every file.
  EXPECT_EQ(book.catalog.fields[CatalogRecord::kBookCode], "x");
}

TEST(PefReader, WhatIsNoBookIsRefusedWithItsPlace) {
  std::string many_pages;
  for (int i = 0; i < 100000; ++i) many_pages += "<page/>";
  const struct {
    const char* name;
    std::string pef;
    // Counted from 1, with 0 where the fault has no such place. A column counts cells, not bytes:
    // the seventh cell of a row in a layout of 6 is column 7. Too many rows give the first extra
    // row, 4 of 3, and no column.
    size_t page, line, column;
    const char* reason_has;
  } cases[] = {
      {"not XML", "this is not XML", 0, 0, 0, "XML として正しくありません"},
      {"unclosed elements", Pef(Volume("<page><row>⠁")).substr(0, 300), 0, 0, 0, "XML"},
      {"another namespace", "<pef version=\"2008-1\" xmlns=\"urn:not-pef\"><body/></pef>", 0, 0, 0,
       "名前空間"},
      {"billion laughs",
       "<?xml version=\"1.0\"?><!DOCTYPE pef [<!ENTITY a \"aaaaaaaaaa\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
       "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\">&c;</pef>",
       0, 0, 0, "DOCTYPE"},
      {"an undeclared entity", Pef(Volume("<page><row>&x;</row></page>")), 0, 0, 0, "XML"},
      {"no volume", Pef(""), 0, 0, 0, "volume"},
      {"8-dot cells", Pef(Volume("<page><row>⠁</row></page><page><row/><row>⠁⣿</row></page>")), 2,
       2, 2, "8点"},
      {"a letter in a row", Pef(Volume("<page><row>⠁a</row></page>")), 1, 1, 2, "U+0061"},
      {"a blank character in a row", Pef(Volume("<page><row>⠁ ⠁</row></page>")), 1, 1, 2, "U+0020"},
      {"a row longer than the layout", Pef(Volume("<page><row>⠁</row><row>⠁⠁⠁⠁⠁⠁⠁</row></page>")),
       1, 2, 7, "マス数 6"},
      {"a page longer than the layout", Pef(Volume("<page><row/><row/><row/><row/></page>")), 1, 4,
       0, "行数 3"},
      {"columns a book cannot hold", Pef(Volume("<page/>", 100, 3)), 0, 0, 0, "cols"},
      {"rows a book cannot hold", Pef(Volume("<page/>", 6, 1)), 0, 0, 0, "rows"},
      {"100,000 pages", Pef(Volume(many_pages)), 10000, 0, 0, "9999"},
      {"a page outside a volume", Pef("<page/>"), 0, 0, 0, "volume"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PefBook book;
    BrfFault fault;
    EXPECT_FALSE(ReadPef(c.pef, {}, book, fault));
    EXPECT_EQ(fault.page, c.page);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    // Only a telling part of the reason is compared, so the rest of its wording may change without
    // breaking the test.
    EXPECT_NE(fault.reason.find(c.reason_has), std::string::npos) << fault.reason;
    // A refused file leaves no lines, even when good pages came before the fault.
    EXPECT_TRUE(book.lines.empty());
  }
}

TEST(PefReader, LongRowsWrapOnRequestAndTheLayoutCanBeGiven) {
  std::string pef = Pef(Volume("<page><row>⠁⠃⠉⠙⠑⠋⠛⠓</row></page><page><row>⠁</row></page>"));
  PefBook book;
  BrfFault fault;
  ASSERT_TRUE(ReadPef(pef, {.wrap = true}, book, fault)) << fault.reason;
  // Eight cells at 6 to a line make "ABCDEF" and "GH"; one line of blanks then fills the page to
  // 3, and the second page's "A" follows.
  EXPECT_EQ(book.lines, (Lines{"ABCDEF", "GH", "  ", "A"}));
  ASSERT_TRUE(ReadPef(pef, {.cells = 8, .lines_per_page = 2}, book, fault)) << fault.reason;
  // The given layout replaces the file's 6 by 3: the row now fits on one line, and one filler
  // makes up the page of 2. The book is used again, so this also shows that earlier lines are
  // replaced.
  EXPECT_EQ(book.lines, (Lines{"ABCDEFGH", "  ", "A"}));
  EXPECT_EQ(book.layout.cells_per_line, 8u);
  EXPECT_EQ(book.layout.lines_per_page, 2u);
  // A row no page can hold is refused even when wrapping.
  EXPECT_FALSE(ReadPef(Pef(Volume("<page><row>" + std::string(3 * 19, 'x') + "</row></page>")),
                       {.wrap = true}, book, fault));
}

TEST(PefRoundTrip, EveryCellAndTheCatalogComeBack) {
  CatalogRecord catalog = Catalog("点字の本", "山田太郎");
  catalog.fields[CatalogRecord::kPublisher] = platform::Utf8ToSjis("点字出版");
  catalog.fields[CatalogRecord::kDateOfIssue] = "2026.04";
  catalog.fields[CatalogRecord::kBookCode] = "ISBN4-0000";
  catalog.fields[CatalogRecord::kRemarks] = platform::Utf8ToSjis("備考 <あり>");
  Lines lines;
  // 192 lines go three times through the 64 bytes 0x20 to 0x5F. A byte whose turn falls on a
  // multiple of 7 or 11 still gets a line in another round: 0x27 is skipped at i = 7 and written
  // at i = 71. The longest line has 22 cells, within the layout's 24.
  for (int i = 0; i < 64 * 3; ++i) {
    // Every cell, empty lines, trailing blanks and lines of one blank.
    lines.push_back(i % 7 == 0    ? ""
                    : i % 11 == 0 ? " "
                                  : std::string(1 + i % 20, char(0x20 + i % 64)) + "  ");
  }
  std::string vka = BuildVkaFile(PackCatalog(catalog), lines, {24, 20});
  VkaBook in;
  // in.body is a view into vka, so vka must stay alive and unchanged until the lines have been
  // taken from it.
  ASSERT_TRUE(ParseVkaBook(vka, in));
  std::string pef;
  BrfFault fault;
  ASSERT_TRUE(
      WritePef({UnpackCatalog(in.catalog_block), in.layout, RawVkaLines(in.body)}, pef, fault));
  PefBook back;
  ASSERT_TRUE(ReadPef(pef, {}, back, fault)) << fault.reason;
  // Comparing whole files covers header, catalog, layout and each line end in one step.
  EXPECT_EQ(BuildVkaFile(PackCatalog(back.catalog), back.lines, back.layout), vka);
}

TEST(BrfRoundTrip, APagedBookComesBackCellForCell) {
  Lines lines;
  // Fifty lines at 12 to a page end in a page of two, so the short last page is tested too. No
  // line is longer than the 30 cells given to ReadBrf.
  for (int i = 0; i < 50; ++i)
    lines.push_back(i % 9 == 0 ? "  " : std::string(1 + i % 30, char(0x21 + i)));
  std::string brf;
  BrfFault fault;
  ASSERT_TRUE(WriteBrf(lines, 12, brf, fault));
  // The page length is worked out from the BRF text itself and then handed to the reader, as for a
  // file whose layout is not known.
  unsigned per_page = BrfLinesPerPage(brf);
  EXPECT_EQ(per_page, 12u);
  Lines back;
  ASSERT_TRUE(ReadBrf(brf, 30, per_page, back, fault)) << fault.reason;
  EXPECT_EQ(back, lines);
}

}  // namespace
}  // namespace rovo::testing
