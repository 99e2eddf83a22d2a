/*
 * Exercises loading, saving and backing up VKA files on real files in a sandbox folder, with the
 * messages collected for checking. A test either loads raw bytes built behind a 514-byte header,
 * or fills the document and reads back the bytes that saving wrote. The document works on the
 * fixture's option store, so an option set in a test steers the next load or save, and a load can
 * change the options in turn. Offsets in the checks follow the header: page count at 504, cells at
 * 508, lines per page at 510, body at 514.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/safe_file.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/document/vka_format.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

// The parts add up to 504 + 4 + 2 + 2 + 2 = 514 bytes. Each argument must be two characters long,
// valid digits or not, or the body would no longer start at 514.
std::string Header(const std::string& cells = "32", const std::string& lines = "25") {
  return std::string(504, ' ') + "0001" + cells + lines + "\r\n";
}

class VkaFileTest : public ::testing::Test {
 protected:
  // Page lines on and backups off are the baseline; a test that needs otherwise sets the option
  // before it loads or saves.
  VkaFileTest() : document(options) {
    options.SetPageLineProcessing(1);
    options.SetBackupOnSave(0);
  }

  void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a load reads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string ReadFile(const std::string& path) {
    std::string bytes;
    platform::FileError error;
    EXPECT_TRUE(platform::ReadWholeFile(path, bytes, error)) << path;
    return bytes;
  }
  bool Load(const std::string& bytes) {
    WriteFile(sandbox.File("in.vka"), bytes);
    return LoadDocument(sandbox.File("in.vka"), document, catalog, messages);
  }
  std::string Save() {
    EXPECT_TRUE(SaveDocument(sandbox.File("out.vka"), document, catalog, messages));
    return ReadFile(sandbox.File("out.vka"));
  }

  testing::Sandbox sandbox;
  // Must stay declared before document, which is constructed from it and goes on using it: members
  // are built in this order and destroyed in reverse.
  OptionStore options;
  BrailleDocument document;
  CatalogRecord catalog;
  testing::ScriptedMessages messages;
};

TEST_F(VkaFileTest, TwoPagesSaveAsFiftyLinesAndLoadBackIntoTheirLists) {
  options.SetLinesPerPage(25);
  document.body().clear();
  document.page_lines().clear();
  for (int p = 0; p < 2; ++p) document.page_lines().push_back("P" + std::to_string(p));
  // A page of 25 lines is one page line and 24 body lines, so 48 body lines fill two pages exactly
  // and 2 + 48 = 50 lines are written.
  for (int b = 0; b < 48; ++b) document.body().push_back("AB" + std::to_string(b % 10));
  catalog.fields[CatalogRecord::kTitle] = "T";
  std::string bytes = Save();
  EXPECT_EQ(bytes.substr(504, 10), "00023225\r\n");
  EXPECT_EQ(bytes.substr(10, 1), "T");
  EXPECT_EQ(bytes.substr(514, 4), "P0\r\n");
  EXPECT_EQ(std::count(bytes.begin() + 514, bytes.end(), '\n'), 50);

  BrailleDocument reloaded(options);
  CatalogRecord reloaded_catalog;
  ASSERT_TRUE(LoadDocument(sandbox.File("out.vka"), reloaded, reloaded_catalog, messages));
  EXPECT_EQ(reloaded.page_lines().size(), 2u);
  EXPECT_EQ(reloaded.body().size(), 48u);
  EXPECT_EQ(reloaded.page_lines()[1], "P1");
  // The title comes back at its full field width of 50, padded with blanks.
  EXPECT_EQ(reloaded_catalog.fields[CatalogRecord::kTitle], "T" + std::string(49, ' '));
  EXPECT_TRUE(reloaded.marks().present);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VkaFileTest, LinesAreCleanedAsTheyLoad) {
  // The length 7 is passed because the literal holds a NUL, which would otherwise end the string
  // at "A\rB". The final "lost" has no LF after it, so it does not count as a line.
  ASSERT_TRUE(
      Load(Header() + "PAGE\r\n\r\nAB  \r\n    \r\n" + std::string("A\rB\0C\r\n", 7) + "lost"));
  EXPECT_EQ(document.page_lines()[0], "PAGE");
  ASSERT_EQ(document.body().size(), 4u);
  EXPECT_EQ(document.body()[0], "  ");    // an empty line is two blanks
  EXPECT_EQ(document.body()[1], "AB");    // trailing blanks dropped
  EXPECT_EQ(document.body()[2], "    ");  // a blank-only line kept as it is
  EXPECT_EQ(document.body()[3], "ABC");   // stray CR and NUL bytes dropped
}

TEST_F(VkaFileTest, LoadingTakesTheFileLayoutIntoTheSettings) {
  options.SetCellsPerLine(32);
  options.SetLinesPerPage(22);
  ASSERT_TRUE(Load(Header("30", "05") + "p\r\nb\r\nb\r\nb\r\nb\r\np2\r\nb\r\n"));
  EXPECT_EQ(options.CellsPerLine(), 30);
  EXPECT_EQ(options.LinesPerPage(), 5);
  EXPECT_EQ(document.page_lines().size(), 2u);
  EXPECT_EQ(document.page_lines()[1], "p2");
}

TEST_F(VkaFileTest, AWrongPageCountInTheHeaderIsIgnored) {
  std::string bytes = Header() + "p\r\nb\r\n";
  // Loading reads just the four layout digits at 508 to 511, so the count may hold anything.
  bytes.replace(504, 4, "9x9x");
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(document.body().size(), 1u);
}

TEST_F(VkaFileTest, UnusableHeadersAreRefusedAndTheDocumentKept) {
  document.InitEmpty();
  document.body().Set(0, "KEEP");
  options.SetLinesPerPage(22);
  const std::string cases[] = {
      "",
      std::string(513, ' '),
      Header("3x", "25"),
      Header("00", "25"),
      Header("32", "01"),
      Header("32", "00"),
      Header(" 3", "25"),
  };
  // With "line\r\n" appended, the empty case is 6 bytes and too short, while the 513 blanks become
  // 519 bytes and are refused for their blank layout digits. Messages are cleared each time so
  // that every refusal must bring exactly one.
  for (const std::string& bytes : cases) {
    messages.shown.clear();
    EXPECT_FALSE(Load(bytes + "line\r\n"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, sandbox.File("in.vka") + "\n\r" + kNotVkaReason);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
    EXPECT_EQ(document.body()[0], "KEEP");
    EXPECT_EQ(options.LinesPerPage(), 22);
  }
}

TEST_F(VkaFileTest, AFileThatCannotBeOpenedLeavesAnEmptyDocument) {
  EXPECT_FALSE(LoadDocument(sandbox.File("missing.vka"), document, catalog, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("ファイルを開けません。"), std::string::npos);
  // Three lines is what InitEmpty leaves. An unreadable file empties the document, unlike a
  // refused header, which keeps it.
  EXPECT_EQ(document.LineCount(), 3u);
}

TEST_F(VkaFileTest, AHeaderOnlyFileLoadsAsAnEmptyDocument) {
  ASSERT_TRUE(Load(Header()));
  EXPECT_EQ(document.LineCount(), 3u);
}

TEST_F(VkaFileTest, FilesLoadedWithoutPageLinesSaveBackByteForByte) {
  options.SetPageLineProcessing(0);
  std::string bytes = Header("32", "03") + "p0\r\nb\r\nc\r\np1\r\nd\r\n";
  ASSERT_TRUE(Load(bytes));
  // Five lines at three per page round up to two pages, so the count changes from 0001 to 0002 and
  // no other byte may differ.
  EXPECT_EQ(Save(), bytes.replace(504, 4, "0002"));
}

TEST_F(VkaFileTest, PageLinesSurviveSwitchingProcessingOffBeforeSaving) {
  std::string bytes = Header("32", "03") + "p0\r\nb\r\nc\r\np1\r\nd\r\n";
  ASSERT_TRUE(Load(bytes));
  options.SetPageLineProcessing(0);
  std::string saved = Save();
  // The save walk asks whether page lines are held, not whether the option is on, so p0 and p1
  // return to slots 0 and 3.
  EXPECT_EQ(saved.substr(514), "p0\r\nb\r\nc\r\np1\r\nd\r\n");
}

TEST_F(VkaFileTest, SaveWritesEmptyLinesAsTwoBlanksAndStopsAfterTheLastBody) {
  options.SetLinesPerPage(3);
  document.body().clear();
  document.page_lines().clear();
  document.page_lines().push_back("");
  document.page_lines().push_back("p1");
  document.page_lines().push_back("p2");  // a trailing page with no body
  for (const char* line : {"a", "", "b"}) document.body().push_back(line);
  // Page starts are slots 0 and 3. The last body line goes out at slot 4 and ends the walk, so
  // slot 6, where p2 would stand, is not reached.
  EXPECT_EQ(Save().substr(514), "  \r\na\r\n  \r\np1\r\nb\r\n");
}

TEST_F(VkaFileTest, SavedPageCountKeepsItsFirstFourDigits) {
  EXPECT_EQ(BuildVkaHeader(std::string(504, ' '), 123456, {32, 2}).substr(504, 8), "12343202");
  // An empty catalog block is padded to 504 blanks, which keeps the count at its offset.
  EXPECT_EQ(BuildVkaHeader("", 7, {5, 22}).substr(504, 10), "00070522\r\n");
}

TEST_F(VkaFileTest, SavingClearsTheMarksAndBacksUpTheOldFile) {
  options.SetBackupOnSave(1);
  std::string path = sandbox.File("本.vka");
  WriteFile(path, "old version");
  WriteFile(sandbox.File("本.bak"), "older backup");
  document.InitEmpty();
  document.marks().modified = document.marks().width_changed = true;
  ASSERT_TRUE(SaveDocument(path, document, catalog, messages));
  EXPECT_EQ(ReadFile(sandbox.File("本.bak")), "old version");
  // Each of the three empty lines is written as two blanks and CR LF, 4 bytes, giving 514 + 12 =
  // 526.
  EXPECT_EQ(ReadFile(path).size(), 514u + 3 * 4);
  EXPECT_FALSE(document.marks().modified);
  EXPECT_FALSE(document.marks().width_changed);
}

TEST_F(VkaFileTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark) {
  document.InitEmpty();
  document.marks().modified = true;
  // The folder "gone" does not exist, so no file can be created in it.
  std::string path = sandbox.File("gone/book.vka");
  EXPECT_FALSE(SaveDocument(path, document, catalog, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, path + "\n\rファイル名が見つかりません。");
  EXPECT_TRUE(document.marks().modified);

  // A folder in the file's place is never replaced.
  options.SetBackupOnSave(1);
  std::string blocked = sandbox.File("blocked.vka");
  std::filesystem::create_directory(blocked);
  messages.shown.clear();
  EXPECT_FALSE(SaveDocument(blocked, document, catalog, messages));
  EXPECT_TRUE(document.marks().modified);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  // The folder must not have been renamed away as if it were an old book.
  EXPECT_FALSE(std::filesystem::exists(sandbox.File("blocked.bak")));
  EXPECT_FALSE(messages.shown.empty());
  // Nothing half-written lies about.
  for (const auto& entry : std::filesystem::directory_iterator(sandbox.File("")))
    EXPECT_EQ(entry.path().filename().string().find(".vka."), std::string::npos);
}

TEST_F(VkaFileTest, ABookReachedThroughALinkIsSavedIntoItsFile) {
  options.SetBackupOnSave(1);
  std::filesystem::create_directory(sandbox.File("real"));
  std::string real = sandbox.File("real/book.vka");
  std::string link = sandbox.File("link.vka");
  WriteFile(real, "old version");
  std::filesystem::create_symlink(real, link);
  document.InitEmpty();
  // The link is resolved before anything is written, so the new bytes and the backup both land in
  // the real folder.
  ASSERT_TRUE(SaveDocument(link, document, catalog, messages));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real).size(), 514u + 3 * 4);
  EXPECT_EQ(ReadFile(sandbox.File("real/book.bak")), "old version");
}

TEST_F(VkaFileTest, BackupOfAMissingFileSucceedsQuietly) {
  EXPECT_TRUE(BackupDocument(sandbox.File("none.vka"), messages));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VkaFileTest, BackupFailureIsReportedWithTheBackupPath) {
  std::string path = sandbox.File("b.vka");
  WriteFile(path, "x");
  std::filesystem::create_directory(sandbox.File("b.bak"));
  WriteFile(sandbox.File("b.bak/inside"), "y");  // a folder that cannot be deleted
  EXPECT_FALSE(BackupDocument(path, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  // BackupDocument names the backup rather than the book, whether the delete or the rename fails.
  EXPECT_EQ(messages.shown[0].text.substr(0, sandbox.File("b.bak").size()), sandbox.File("b.bak"));
}

}  // namespace
}  // namespace rovo
