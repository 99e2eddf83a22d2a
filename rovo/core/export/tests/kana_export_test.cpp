/*
 * Calls WriteKanaFile directly, without dialogs, and checks both the bytes it writes and what it
 * leaves behind when it cannot write. The settings go into the fixture's options first, because
 * the writer takes them from the document and not from its arguments. Failures must return false,
 * show one message and leave the target as it was.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/export/kana_export_command.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/export/tests/kana_cases.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

TEST(KanaExport, RecordFieldsShapeTheBytes) {
  for (const KanaCase& c : kKanaCases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps the options and the output file of one row from reaching
    // the next.
    DocumentFixture f;
    f.Set(c.shape, c.lines);
    f.options.SetKanaExportRecord(c.record.ToStored());
    ScriptedMessages messages;
    std::string path = f.sandbox.File("out.TXT");
    ASSERT_TRUE(WriteKanaFile(path, f.document, messages));
    EXPECT_EQ(ReadFile(path), Hex(c.bytes));
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST(KanaExport, WithoutTrimEveryLineHasOneCharacterPerCell) {
  DocumentFixture f;
  f.Set({6, 4, true, 20}, {"#A", "A", "AB  C", "", "#B", "\"*3"});
  f.options.SetKanaExportRecord(KanaExportRecord{.all_pages = true, .page_lines = true}.ToStored());
  ScriptedMessages messages;
  std::string path = f.sandbox.File("out.TXT");
  ASSERT_TRUE(WriteKanaFile(path, f.document, messages));
  std::string bytes = ReadFile(path);
  size_t lines = 0;
  for (size_t start = 0; start < bytes.size(); ++lines) {
    size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    // Six cells at two bytes each make 12 bytes before the CR LF, for the empty line and the page
    // lines too.
    EXPECT_EQ(end - start, 12u) << "line " << lines;
    start = end + 2;
  }
  EXPECT_EQ(lines, 6u);
}

// A write that fails part-way (the file-size limit stands in for a full
// disk) leaves the old file whole and says why.
TEST(KanaExport, AFailedWriteKeepsTheOldFile) {
  DocumentFixture f;
  // Eight cells fill the width, so a line takes 16 bytes and its CR LF: 90,000 bytes in all, far
  // beyond the limit of 1000 set below.
  f.Set(kKanaWide, Lines(5000, "ABCDEFGH"));
  f.options.SetKanaExportRecord(KanaExportRecord{.all_pages = true}.ToStored());
  std::string path = f.sandbox.File("out.TXT");
  WriteFile(path, "old text");
  ScriptedMessages messages;

  // By default this signal ends the process; ignored, it lets the write return an error that the
  // code under test can handle.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Lowering the soft limit alone leaves the hard limit in place, so the saved value can be set
  // again.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  bool written = WriteKanaFile(path, f.document, messages);
  // Restored before the checks, since the limit holds for the whole process and would also cut off
  // later writes.
  setrlimit(RLIMIT_FSIZE, &saved);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFile(path), "old text");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
  // Searching backwards from position 0 is a test for a prefix: the message must begin with the
  // path, while the reason after it may vary.
  EXPECT_EQ(messages.shown[0].text.rfind(path + "\n\r", 0), 0u);
  size_t files = 0;
  for (auto& entry : std::filesystem::directory_iterator(f.sandbox.File(""))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u) << "no half-written file is left beside it";
}

TEST(KanaExport, AFolderThatCannotTakeTheFileIsReported) {
  DocumentFixture f;
  f.Set(kKanaWide, {"A"});
  ScriptedMessages messages;
  std::string path = f.sandbox.File("missing/out.TXT");
  EXPECT_FALSE(WriteKanaFile(path, f.document, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.rfind(path + "\n\r", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace rovo::testing
