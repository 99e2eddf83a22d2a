// rovoconv braille: a text file into a new book, its report, its refusals.
#include <filesystem>

#include "platform/codec.h"
#include "rovo/core/export/vka_book.h"
#include "tools/rovoconv/tests/rovoconv_fixture.h"

namespace rovo::testing {
namespace {

class BrailleCommandTest : public RovoconvTest {
 protected:
  // The book's lines after its header.
  std::vector<std::string> BookLines(const std::string& path, VkaLayout& layout) {
    std::string bytes = ReadFile(path);
    VkaBook book;
    EXPECT_TRUE(ParseVkaBook(bytes, book)) << path;
    layout = book.layout;
    std::vector<std::string> lines = RawVkaLines(std::string(book.body));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
};

TEST_F(BrailleCommandTest, ATextBecomesABookOfTheGivenLayout) {
  options.SetPageLineProcessing(1);
  WriteFile(File("text.txt"), "猫です。\n\n犬が走る。\n");
  ASSERT_EQ(Run({"braille", File("text.txt"), File("book.vka"), "--cells", "32", "--lines", "3"}),
            0)
      << console.err;
  VkaLayout layout{};
  // ねこです。 / いぬが はしる。, each page opened by its empty page line.
  EXPECT_EQ(BookLines(File("book.vka"), layout),
            (std::vector<std::string>{"  ", "  P[\"Q?4", "  BM\"* U\\D4"}));
  EXPECT_EQ(layout.cells_per_line, 32u);
  EXPECT_EQ(layout.lines_per_page, 3u);
  EXPECT_TRUE(console.out.empty());

  // Shift-JIS gives the same book; without page lines every line is text.
  options.SetPageLineProcessing(0);
  WriteFile(File("sjis.txt"), platform::Utf8ToSjis("猫です。\r\n"));
  ASSERT_EQ(Run({"braille", File("sjis.txt"), File("sjis.vka"), "--cells", "32", "--lines", "3"}),
            0)
      << console.err;
  EXPECT_EQ(BookLines(File("sjis.vka"), layout), (std::vector<std::string>{"  P[\"Q?4"}));

  // An empty text is a book of one empty page.
  WriteFile(File("empty.txt"), "");
  ASSERT_EQ(Run({"braille", File("empty.txt"), File("empty.vka")}), 0) << console.err;
  EXPECT_EQ(BookLines(File("empty.vka"), layout), (std::vector<std::string>{"  "}));
}

TEST_F(BrailleCommandTest, TheReportGivesTextLinesAndBookPlaces) {
  options.SetPageLineProcessing(1);
  WriteFile(File("text.txt"), "猫です。\nこれはヨコハマロボピョンです。\n");
  ASSERT_EQ(Run({"braille", File("text.txt"), File("book.vka"), "--report", "--cells", "32",
                 "--lines", "25"}),
            0)
      << console.err;
  // The second body line is line 3 of page 1 (after the page line).
  EXPECT_NE(console.out.find("行 2: 辞書にない語: "), std::string::npos) << console.out;
  EXPECT_NE(console.out.find("(点字 1ページ 3行)"), std::string::npos) << console.out;
}

TEST_F(BrailleCommandTest, FailuresAndUsageErrorsEndWithTheirStatus) {
  WriteFile(File("text.txt"), "猫です。");
  WriteFile(File("binary.txt"), std::string("\xFF\xFE\x81\x00", 4));
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* said;
  };
  const Case cases[] = {
      {{"braille", File("none.txt"), File("a.vka")}, 1, "none.txt"},
      {{"braille", File("binary.txt"), File("a.vka")}, 1, "文字コード"},
      {{"braille", File("text.txt"), File("no-folder/a.vka")}, 1, "no-folder/a.vka"},
      {{"braille", File("text.txt")}, 2, "指定してください"},
      {{"braille", File("text.txt"), File("a.vka"), "--cells", "0"}, 2, "--cells"},
      {{"braille", File("text.txt"), File("a.vka"), "--lines", "100"}, 2, "--lines"},
      {{"braille", File("text.txt"), File("a.vka"), "--width", "3"}, 2, "--width"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args[1];
    EXPECT_NE(console.err.find(c.said), std::string::npos) << console.err;
    EXPECT_FALSE(std::filesystem::exists(File("a.vka"))) << c.args[1];
  }
  // A failed run leaves the book that was there whole.
  WriteFile(File("old.vka"), "old");
  EXPECT_EQ(Run({"braille", File("binary.txt"), File("old.vka")}), 1);
  EXPECT_EQ(ReadFile(File("old.vka")), "old");
}

}  // namespace
}  // namespace rovo::testing
