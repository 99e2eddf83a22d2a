/*
 * Checks reading a layout and page count from VKA files, inserting file pages into a document and
 * writing a page range out again. The tests build file bytes in memory, store them in the
 * fixture's sandbox, run the page function and compare the document's lines, the written bytes and
 * the messages shown. The insert and write tests use pages of 8 cells by 3 lines, so one character
 * given to Pages stands for one page. ScriptedMessages stands in for the user and records what was
 * reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/pages/page_files.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

// A VKA file: header with the given layout, then the lines.
std::string VkaBytes(unsigned cells, unsigned per_page, const Lines& lines,
                     const std::string& tail = "") {
  // The second argument stays 1 however many lines follow, so tests that count pages depend on the
  // lines themselves.
  std::string bytes = BuildVkaHeader(std::string(504, ' '), 1, {cells, per_page});
  for (const std::string& line : lines) bytes += line + "\r\n";
  // The tail gets no line end, which lets a test end the file in the middle of a line.
  return bytes + tail;
}

// Binary mode keeps CR LF and control bytes as given. The temporary stream closes at the end of
// the statement, so the bytes are on disk before the code under test opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both ends are included: '1' to '2' gives P1 A1 B1 P2 A2 B2, the P lines being the page lines
// when the layout has them.
Lines Pages(char first, char last) {
  Lines lines;
  for (char p = first; p <= last; ++p) {
    for (const char* kind : {"P", "A", "B"}) lines.push_back(kind + std::string(1, p));
  }
  return lines;
}

TEST(FileLayout, LayoutAndPageCountOfAFile) {
  DocumentFixture f;
  ScriptedMessages messages;
  std::string path = f.sandbox.File("other.vka");
  // Nine lines on pages of four fill two pages and start a third (4 + 4 + 1), so the count rounds
  // up to 3.
  WriteFile(path, VkaBytes(30, 4, Lines(9, "AB")));
  std::optional<VkaLayout> layout = ReadFileLayout(path, messages);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->cells_per_line, 30u);
  EXPECT_EQ(layout->lines_per_page, 4u);
  EXPECT_EQ(CountFilePages(path, messages), std::optional<size_t>(3));
  EXPECT_TRUE(messages.shown.empty());
}

// Both failures give no page count and exactly one error message: the path, a line break and the
// reason.
TEST(FileLayout, UnreadableFilesAreReported) {
  DocumentFixture f;
  const struct {
    const char* name;
    std::optional<std::string> bytes;
    std::string reason;
  } cases[] = {
      {"missing", std::nullopt, "ファイル名が見つかりません。"},
      {"short header", std::string(100, ' '), "ファイルの終わりに到達"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = f.sandbox.File(std::string(c.name) + ".vka");
    // The case without bytes creates no file, which is what makes it the not-found case.
    if (c.bytes) WriteFile(path, *c.bytes);
    ScriptedMessages messages;
    EXPECT_FALSE(CountFilePages(path, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, path + "\n\r" + c.reason);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
  }
}

TEST(InsertPages, InsertsTheChosenPagesBeforeAPage) {
  const struct {
    const char* name;
    InsertRequest request;
    Lines file;
    Lines after;
  } cases[] = {
      {"pages 1 to 2 before page 1 become the first pages",
       {"", 1, 2, 1},
       Pages('x', 'z'),
       [] {
         // Pages x and y go in front of the old ones; z lies outside the range 1 to 2 and must not
         // appear.
         Lines l = Pages('x', 'y');
         Lines rest = Pages('1', '2');
         l.insert(l.end(), rest.begin(), rest.end());
         return l;
       }()},
      {"a short last page is filled with blank lines",
       {"", 2, 9, 3},
       {"Px", "Ax", "Bx", "Py"},
       [] {
         // The file's second page holds only Py, so two blank lines complete it to three. The end
         // of the range, 9, is past the file and is cut to its last page; before-page 3 in a
         // document of two pages appends.
         Lines l = Pages('1', '2');
         l.insert(l.end(), {"Py", "  ", "  "});
         return l;
       }()},
      {"long lines lose their right part",
       {"", 1, 1, 0},
       {"P", "ABCDEFGHIJ", "AB      CD"},
       [] {
         // Ten cells are cut to eight. The third line becomes AB and six blanks, which reads back
         // as AB. Before-page 0 inserts at the start, as 1 does.
         Lines l = {"P", "ABCDEFGH", "AB"};
         Lines rest = Pages('1', '2');
         l.insert(l.end(), rest.begin(), rest.end());
         return l;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set({8, 3, true, 20}, Pages('1', '2'), {0, 1});
    InsertRequest request = c.request;
    // The path is filled in here because the sandbox exists only once the fixture does; the table
    // leaves it empty.
    request.path = f.sandbox.File("in.vka");
    WriteFile(request.path, VkaBytes(8, 3, c.file));
    ScriptedMessages messages;
    ASSERT_TRUE(InsertPages(f.document, request, messages));
    EXPECT_EQ(f.Lines(), c.after);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(f.document.marks().modified);
  }
}

// A file cut inside a line still returns true: its whole lines go in, the unfinished Bx-cut is
// dropped, a blank line fills the page and the end of file is reported. NUL bytes vanish from a
// line without a message. Without a full header nothing is inserted and the result is false.
TEST(InsertPages, BadFilesInsertWhatCanBeReadAndKeepThePages) {
  const struct {
    const char* name;
    std::string bytes;
    bool read;
    Lines inserted;
    bool reported;
  } cases[] = {
      {"truncated in a line",
       VkaBytes(8, 3, {"Px", "Ax"}, "Bx-cut"),
       true,
       {"Px", "Ax", "  "},
       true},
      {"garbage bytes and NULs",
       VkaBytes(8, 3, {std::string("P\0Q", 3), "\x01\x7f"}),
       true,
       {"PQ", "\x01\x7f", "  "},
       false},
      {"no header", "Px\r\nAx\r\n", false, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set({8, 3, true, 20}, Pages('1', '2'), {0, 1});
    std::string path = f.sandbox.File("bad.vka");
    WriteFile(path, c.bytes);
    ScriptedMessages messages;
    EXPECT_EQ(InsertPages(f.document, {path, 1, 5, 2}, messages), c.read);
    ASSERT_EQ(messages.shown.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(messages.shown[0].text, path + "\n\rファイルの終わりに到達");
    }
    // Before-page 2 puts the inserted lines between the two old pages; with nothing inserted this
    // is the old document.
    Lines expected = Pages('1', '1');
    expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
    Lines rest = Pages('2', '2');
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(f.Lines(), expected);
    // Page lines are held apart from the body, so inserting must keep one page line for each page.
    EXPECT_EQ(f.document.page_lines().size(), f.document.PageCount());
  }
}

TEST(WritePages, WritesTheRangeAsAVkaFile) {
  DocumentFixture f;
  Lines lines = Pages('1', '4');
  // B2 is emptied to show that an empty line is still written, as a bare CR LF.
  lines[5] = "";
  f.Set({8, 3, true, 20}, lines, {0, 1});
  std::string target = f.sandbox.File("out.vka");
  CatalogRecord catalog;
  ScriptedMessages messages;
  ASSERT_TRUE(WritePages(f.document, {target, 2, 3}, catalog, messages));
  std::string bytes = ReadFile(target);
  // The digits hold two pages, 8 cells and 3 lines. With their line end they finish the header at
  // byte 514, where the lines begin.
  EXPECT_EQ(bytes.substr(504, 10), "00020803\r\n");
  EXPECT_EQ(bytes.substr(514), "P2\r\nA2\r\n\r\nP3\r\nA3\r\nB3\r\n");
  // Writing a range out neither alters the document nor marks it as modified.
  EXPECT_EQ(f.Lines(), lines);
  EXPECT_FALSE(f.document.marks().modified);
}

TEST(WritePages, APefNameGetsTheRangeAsPef) {
  DocumentFixture f;
  Lines lines = Pages('1', '4');
  f.Set({8, 3, true, 20}, lines, {0, 1});
  // The upper-case extension shows that the format is chosen without regard to case.
  std::string target = f.sandbox.File("out.PEF");
  CatalogRecord catalog;
  catalog.fields[CatalogRecord::kTitle] = "BOOK";
  ScriptedMessages messages;
  ASSERT_TRUE(WritePages(f.document, {target, 2, 3}, catalog, messages));
  PefBook back;
  BrfFault fault;
  // Reading the file back checks its content without tying the test to the exact XML; a failure
  // prints the reader's reason.
  ASSERT_TRUE(ReadPef(ReadFile(target), {}, back, fault)) << fault.reason;
  EXPECT_EQ(back.lines, (Lines{"P2", "A2", "B2", "P3", "A3", "B3"}));
  EXPECT_EQ(back.layout.cells_per_line, 8u);
  EXPECT_EQ(back.layout.lines_per_page, 3u);
  EXPECT_EQ(back.catalog.fields[CatalogRecord::kTitle], "BOOK");
  EXPECT_TRUE(messages.shown.empty());
}

TEST(WritePages, AFailedWriteLeavesNoFileAndReportsTheError) {
  DocumentFixture f;
  f.Set({8, 3, true, 20}, Pages('1', '2'), {0, 1});
  // The folder does not exist, so the target cannot be opened.
  std::string target = f.sandbox.File("no-such-folder/out.vka");
  ScriptedMessages messages;
  EXPECT_FALSE(WritePages(f.document, {target, 1, 2}, CatalogRecord{}, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // reason after the path is left open.
  EXPECT_EQ(messages.shown[0].text.rfind(target + "\n\r", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_EQ(f.Lines(), Pages('1', '2'));
}

}  // namespace
}  // namespace rovo::testing
