// A book keeps the shape it was loaded with: another editor opening a book
// of another shape changes the shared settings, never this book.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/safe_file.h"
#include "rovo/core/document/vka_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

// A book of `pages` pages whose every page line says which page it opens.
std::string Book(int cells, int lines, int pages) {
  // Pages, cells and lines as fixed-width digits: Book(32, 25, 3) writes "00033225" after the 504
  // blanks.
  char counts[40];
  std::snprintf(counts, sizeof counts, "%04d%02d%02d", pages, cells, lines);
  std::string bytes = std::string(504, ' ') + counts + "\r\n";
  for (int p = 0; p < pages; ++p) {
    bytes += "P" + std::to_string(p) + "\r\n";
    // Starts at 1 because the "P" line already counts as one of the page's lines: 1 + 24 make 25.
    for (int l = 1; l < lines; ++l) bytes += "A" + std::to_string(l % 10) + "\r\n";
  }
  return bytes;
}

std::string Read(const std::string& path) {
  std::string bytes;
  platform::FileError error;
  platform::ReadWholeFile(path, bytes, error);
  return bytes;
}

class LayoutPerDocumentTest : public ::testing::Test {
 protected:
  LayoutPerDocumentTest() : document(options) {
    options.SetPageLineProcessing(1);
    options.SetBackupOnSave(0);
  }
  // The catalog read goes to a local, so the fixture's own stays empty. The temporary stream
  // closes at the end of its statement, before the load reads the file.
  void Load(BrailleDocument& into, const std::string& name, const std::string& bytes) {
    std::ofstream(sandbox.File(name), std::ios::binary) << bytes;
    CatalogRecord ignored;
    ASSERT_TRUE(LoadDocument(sandbox.File(name), into, ignored, messages));
  }
  // Another editor process opens a book of another shape.
  void OtherEditorOpens(int cells, int lines) {
    std::ofstream(sandbox.File("other.vka"), std::ios::binary) << Book(cells, lines, 1);
    // A real second process, with its own OptionStore. The child leaves through _exit so that it
    // runs neither the fixture's teardown nor the rest of the tests; its exit status carries the
    // load's result.
    pid_t pid = fork();
    if (pid == 0) {
      OptionStore other_options;
      BrailleDocument other(other_options);
      CatalogRecord catalog;
      testing::ScriptedMessages quiet;
      _exit(LoadDocument(sandbox.File("other.vka"), other, catalog, quiet) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Shows that the other shape did reach this process's settings; otherwise the tests below
    // could pass without any change to withstand.
    ASSERT_EQ(options.LinesPerPage(), lines);  // the settings are shared
  }

  testing::Sandbox sandbox;
  // The document is constructed from the options, so they have to be declared first.
  OptionStore options;
  BrailleDocument document;
  CatalogRecord catalog;
  testing::ScriptedMessages messages;
};

TEST_F(LayoutPerDocumentTest, AnotherEditorsShapeNeverRestructuresAnOpenBook) {
  const std::string book = Book(32, 25, 3);
  Load(document, "book.vka", book);
  OtherEditorOpens(30, 20);
  EXPECT_EQ(document.Layout().lines_per_page, 25u);
  EXPECT_EQ(document.Layout().cells_per_line, 32u);
  EXPECT_EQ(document.PageCount(), 3u);
  // Saving must give back the same bytes, which also rules out lines moved between pages or a
  // header written from the new settings.
  ASSERT_TRUE(SaveDocument(sandbox.File("book.vka"), document, catalog, messages));
  EXPECT_EQ(Read(sandbox.File("book.vka")), book);
}

TEST_F(LayoutPerDocumentTest, ANewBookTakesTheSettingsOfItsTime) {
  options.SetCellsPerLine(28);
  options.SetLinesPerPage(18);
  document.InitEmpty();
  // Comes after InitEmpty on purpose: the book must keep the 18 lines it started with.
  options.SetLinesPerPage(30);
  EXPECT_EQ(document.Layout().lines_per_page, 18u);
  EXPECT_EQ(document.Layout().cells_per_line, 28u);
}

}  // namespace
}  // namespace rovo
