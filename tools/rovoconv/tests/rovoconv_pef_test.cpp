/*
 * Runs the pef and vka commands in process on small files in a sandbox, then compares the whole
 * output file, or the error text together with an output that must be unchanged. PefOf wraps pages
 * in a minimal PEF document, and VkaFile spells out the expected book. Where a layout should come
 * from the input file, the stored settings are given other numbers first, so a value taken from
 * the wrong source changes the result.
 */
#include <unistd.h>

#include "rovo/core/catalog/catalog_record.h"
#include "tools/rovoconv/tests/rovoconv_fixture.h"

namespace rovo::testing {
namespace {

using RovoconvPef = RovoconvTest;

// rows goes into the single section as raw XML, so callers write their own page and row elements.
// The defaults matter to the refusal cases: a row of seven cells is one too many for 6 columns.
std::string PefOf(const std::string& rows, int cols = 6, int rows_per_page = 2) {
  return "<?xml version=\"1.0\"?><pef version=\"2008-1\" "
         "xmlns=\"http://www.daisy.org/ns/2008/pef\"><head><meta/></head><body><volume cols=\"" +
         std::to_string(cols) + "\" rows=\"" + std::to_string(rows_per_page) +
         "\" rowgap=\"0\" duplex=\"false\"><section>" + rows + "</section></volume></body></pef>";
}

TEST_F(RovoconvPef, ABookGoesOutAndComesBackWhole) {
  CatalogRecord record;
  record.fields[CatalogRecord::kTitle] = "\x93\x5F\x8E\x9A";  // 点字
  record.fields[CatalogRecord::kAuthor] = "Author & <Co>";
  // Seven lines at 3 a page make pages of 3, 3 and 1. Among them are an empty line, a line of two
  // blanks and one with trailing blanks, which must stay distinct for the final byte comparison to
  // hold.
  std::string vka =
      VkaFile(10, 3, {"  #A", "A B  ", "", "  ", "#A,B;C", "_^\\@[]", "  #B"}, PackCatalog(record));
  WriteFile(File("book.vka"), vka);
  ASSERT_EQ(Run({"pef", File("book.vka"), File("book.pef")}), 0) << console.err;
  std::string pef = ReadFile(File("book.pef"));
  EXPECT_NE(pef.find("<dc:title>点字</dc:title>"), std::string::npos) << pef;
  EXPECT_NE(pef.find("<dc:creator>Author &amp; &lt;Co&gt;</dc:creator>"), std::string::npos);
  // The leading blanks are braille blank cells (U+2800), not ASCII spaces; # and A follow as ⠼ and
  // ⠁.
  EXPECT_NE(pef.find("<row>⠀⠀⠼⠁</row>"), std::string::npos);
  // The settings' layout differs: the volume's is the book's.
  options.SetCellsPerLine(32);
  // 32 by 22 here against 10 by 3 in the volume: a book built from the settings would already
  // differ in its header.
  options.SetLinesPerPage(22);
  ASSERT_EQ(Run({"vka", File("book.pef"), File("back.vka")}), 0) << console.err;
  EXPECT_EQ(ReadFile(File("back.vka")), vka);
}

TEST_F(RovoconvPef, RefusalsSayWhyAndWriteNothing) {
  // Status 1 is for content that cannot be converted, 2 for a wrong command line. The positions
  // count from 1: U+2840 is the third cell of the first row of page 2. In the layout case --cells
  // 2 wins over the volume's 6 columns, so a row of three cells no longer fits.
  const struct {
    const char* name;
    std::string pef;
    std::vector<std::string> options;
    int status;
    const char* message;
  } cases[] = {
      {"not XML", "hello", {}, 1, "XML として正しくありません"},
      {"8-dot cells",
       PefOf("<page><row>⠁</row></page><page><row>⠁⠃⡀</row></page>"),
       {},
       1,
       "2ページ 1行目 3マス目: 8点の点字（U+2840）は読めません"},
      {"a row too long", PefOf("<page><row>⠁⠁⠁⠁⠁⠁⠁</row></page>"), {}, 1, "1ページ 1行目 7マス目"},
      {"a row too long for the given layout",
       PefOf("<page><row>⠁⠁⠁</row></page>"),
       {"--cells", "2"},
       1,
       "マス数 2"},
      {"an unknown option", PefOf("<page/>"), {"--fold"}, 2, "知らないオプション"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File("in.pef"), c.pef);
    // The output exists beforehand, so a run that truncated or replaced it before finding the
    // fault would be noticed.
    WriteFile(File("out.vka"), "kept");
    std::vector<std::string> args = {"vka", File("in.pef"), File("out.vka")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(args), c.status);
    EXPECT_NE(console.err.find(c.message), std::string::npos) << console.err;
    EXPECT_EQ(ReadFile(File("out.vka")), "kept");
  }
}

TEST_F(RovoconvPef, AHugeFileIsRefusedUnread) {
  std::string in = File("huge.pef");
  WriteFile(in, "");
  // 500LL << 20 is 524,288,000 bytes. It has to stay above rovo::kMostPefBytes, or the run would
  // get past the size limit and fail with another message.
  ASSERT_EQ(truncate(in.c_str(), 500LL << 20), 0);  // sparse: no disk, no memory
  EXPECT_EQ(Run({"vka", in, File("out.vka")}), 1);
  EXPECT_NE(console.err.find("ファイルが大きすぎます"), std::string::npos) << console.err;
  EXPECT_TRUE(ReadFile(File("out.vka")).empty());
}

TEST_F(RovoconvPef, WrappingIsAskedFor) {
  WriteFile(File("in.pef"), PefOf("<page><row>⠁⠃⠉⠙⠑⠋⠛</row></page>", 4, 3));
  ASSERT_EQ(Run({"vka", File("in.pef"), File("out.vka"), "--wrap"}), 0) << console.err;
  // Seven cells in a volume of 4 columns break after the fourth, giving ABCD and EFG. Both fit on
  // the one page of 3 lines.
  EXPECT_EQ(ReadFile(File("out.vka")), VkaFile(4, 3, {"ABCD", "EFG"}));
}

using RovoconvPagedBrf = RovoconvTest;

TEST_F(RovoconvPagedBrf, ThePagesOfTheFileMakeTheBook) {
  options.SetCellsPerLine(8);
  options.SetLinesPerPage(5);  // the file's pages are of 3 lines
  const struct {
    const char* name;
    std::string brf;
    std::vector<std::string> options;
    std::string vka;
  } cases[] = {
      {"CR LF",
       "  #A\r\nAB\r\nC\r\n\f  #B\r\nD\r\n",
       {},
       VkaFile(8, 3, {"  #A", "AB", "C", "  #B", "D"})},
      {"CR alone, lower case, a short page",
       "  #a\rab\r\f  #b\rd\re\r\fF",
       {},
       VkaFile(8, 3, {"  #A", "AB", "  ", "  #B", "D", "E", "F"})},
      {"lines per page given",
       "A\r\n\fB\r\n",
       {"--lines", "4"},
       VkaFile(8, 4, {"A", "  ", "  ", "  ", "B"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File("in.brf"), c.brf);
    std::vector<std::string> args = {"vka", File("in.brf"), File("out.vka")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Run(args), 0) << console.err;
    EXPECT_EQ(ReadFile(File("out.vka")), c.vka);
  }
}

TEST_F(RovoconvPagedBrf, WrappedLinesCountAgainstThePage) {
  // Three rows a page in the file; the first row takes two lines wrapped.
  WriteFile(File("in.brf"), "ABCDEFGHIJ\r\nK\r\nL\r\n\fM\r\n");
  // The page length of 3 is taken from the rows before wrapping. At 6 cells the first row becomes
  // ABCDEF and GHIJ, K is the third line, and L, row 3 of the file, has no place left; the message
  // names the row in the file.
  EXPECT_EQ(Run({"vka", File("in.brf"), File("out.vka"), "--wrap", "--cells", "6"}), 1);
  EXPECT_NE(console.err.find("1ページ 3行目: 1ページの行数 3"), std::string::npos) << console.err;
  ASSERT_EQ(Run({"vka", File("in.brf"), File("out.vka"), "--wrap", "--cells", "6", "--lines", "4"}),
            0)
      << console.err;
  // With 4 lines a page the wrapped page is exactly full, so M starts page 2 without any filling
  // lines.
  EXPECT_EQ(ReadFile(File("out.vka")), VkaFile(6, 4, {"ABCDEF", "GHIJ", "K", "L", "M"}));
}

TEST_F(RovoconvPagedBrf, NulBytesAreNamed) {
  WriteFile(File("in.brf"), std::string("AB\r\nC\0D\r\n", 9));
  WriteFile(File("out.vka"), "kept");
  EXPECT_EQ(Run({"vka", File("in.brf"), File("out.vka"), "--cells", "8", "--lines", "4"}), 1);
  EXPECT_NE(console.err.find("1ページ 2行目 2マス目: 点字に当たらないバイト 0x00"),
            std::string::npos)
      << console.err;
  EXPECT_EQ(ReadFile(File("out.vka")), "kept");
}

}  // namespace
}  // namespace rovo::testing
