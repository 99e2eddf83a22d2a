/*
 * Tests the word file first as bytes in memory and then on disk. A table of inputs checks which
 * phrases the parser keeps and which line numbers it reports. The disk tests write and read back a
 * file, then try paths that are missing, are folders or cannot be written. The last test reads a
 * FIFO and a device in child processes, so that a blocked read fails the test and does not hang
 * it.
 */
#include "hintora_word_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <fstream>
#include <sstream>

#include "hintora/tests/temp_folder.h"

namespace hintora {
namespace {

using Lines = std::vector<size_t>;
using Phrases = std::vector<std::string>;

// The input is a std::string with its own length, so a case can hold a NUL byte inside a line.
struct ParseCase {
  const char* name;
  std::string bytes;
  Phrases phrases;
  Lines damaged;
  Lines shortened;
};

TEST(WordFile, ParsesPhrasesAndReportsWhatItLeftOut) {
  const std::string long_line = std::string(300, 'A');
  // Line numbers count every line, also the mark and blank ones. In the last case 254 cells, two
  // blanks and B make 257; the cut at 255 leaves one blank at the end, which is dropped too, so
  // 254 cells remain and the line still counts as shortened.
  const ParseCase cases[] = {
      {"mark, CR LF", "rovo-wrd 1\r\nKA\r\n\"KA RE\r\n", {"KA", "\"KA RE"}, {}, {}},
      {"no mark, LF, no last line end", "KA\nRE", {"KA", "RE"}, {}, {}},
      {"blanks at the ends and empty lines", "  KA  \r\n\r\n   \r\nRE\r\n", {"KA", "RE"}, {}, {}},
      {"a mark only counts on line 1", "KA\r\nrovo-wrd 1\r\nRE\r\n", {"KA", "RE"}, {2}, {}},
      {"small letters, control and high bytes",
       "KA\r\nabc\r\nK\tA\r\n\xE3\x81\x82\r\nRE\r\n",
       {"KA", "RE"},
       {2, 3, 4},
       {}},
      {"a NUL is damage, not an end",
       std::string("KA\r\nR\0E\r\nNO\r\n", 12),
       {"KA", "NO"},
       {2},
       {}},
      {"long phrases are cut to 255 cells",
       "KA\r\n" + long_line + "\r\n",
       {"KA", std::string(255, 'A')},
       {},
       {2}},
      {"a cut leaves no blank at the end",
       std::string(254, 'A') + "  B\r\n",
       {std::string(254, 'A')},
       {},
       {1}},
  };
  for (const ParseCase& c : cases) {
    // Names the case in each failure message, as all cases share the same checks.
    SCOPED_TRACE(c.name);
    const WordFileContents contents = ParseWordFile(c.bytes);
    EXPECT_EQ(contents.phrases, c.phrases);
    EXPECT_EQ(contents.damaged_lines, c.damaged);
    EXPECT_EQ(contents.shortened_lines, c.shortened);
  }
}

TEST(WordFile, WrittenPhrasesReadBackAndTheFileCarriesItsMark) {
  testing::TempFolder folder;
  const std::string path = folder.File("Rovo.wrd");
  // The last phrase has exactly the greatest length and must come back uncut.
  const Phrases phrases = {"KA", "\"KA RE", std::string(255, '#')};
  platform::FileError error;
  ASSERT_TRUE(WriteWordFile(path, phrases, error));
  // Opened as binary so that the CR LF line ends are compared as they stand in the file.
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_TRUE(bytes.str().starts_with("rovo-wrd 1\r\nKA\r\n"));
  const WordFileRead read = ReadWordFile(path);
  EXPECT_EQ(read.state, WordFileState::kRead);
  EXPECT_EQ(read.contents.phrases, phrases);
  EXPECT_TRUE(read.contents.damaged_lines.empty());
}

TEST(WordFile, MissingUnreadableAndUnwritableFiles) {
  testing::TempFolder folder;
  const WordFileRead missing = ReadWordFile(folder.File("none.wrd"));
  EXPECT_EQ(missing.state, WordFileState::kMissing);
  EXPECT_TRUE(missing.contents.phrases.empty());

  // A folder where the file should be cannot be read as one.
  ::mkdir(folder.File("dir.wrd").c_str(), 0700);
  // stat succeeds on a folder, so it is not taken for missing; the size check covers regular files
  // only, and the refusal comes from the read itself.
  EXPECT_EQ(ReadWordFile(folder.File("dir.wrd")).state, WordFileState::kUnreadable);

  platform::FileError error;
  EXPECT_FALSE(WriteWordFile(folder.File("no/such/folder/Rovo.wrd"), {"KA"}, error));
  EXPECT_NE(error.cause, platform::kNone);
}

// A word file that is a FIFO nobody writes, or /dev/zero, would hold the
// editor for ever (it then even ignores SIGTERM): they are refused at once,
// and never replaced by a save.
TEST(WordFile, AFifoOrADeviceIsRefusedWithoutWaiting) {
  testing::TempFolder folder;
  const std::string fifo = folder.File("Rovo.wrd"), zero = folder.File("zero.wrd");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Reached through a link: stat follows it and sees the device, which is no regular file, so its
  // size says nothing about how much could be read.
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& path : {fifo, zero}) {
    SCOPED_TRACE(path);
    // Each read runs in a child, because a blocked read could not be ended from within the test.
    const pid_t reader = ::fork();
    if (reader == 0) {
      ::alarm(5);
      // The alarm kills a child that is still waiting after five seconds. _exit reports the result
      // without running the destructors and exit handlers the child shares with the test program.
      _exit(ReadWordFile(path).state == WordFileState::kUnreadable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    // False when a signal ended the child, as the alarm does; the exit status below has a meaning
    // only when this holds.
    EXPECT_TRUE(WIFEXITED(status)) << "the read blocked (or ran out of memory)";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  platform::FileError error;
  EXPECT_FALSE(WriteWordFile(fifo, {"KA"}, error));
  struct stat st;
  // lstat looks at the entry itself, so this shows that the refused save left the FIFO in place.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace hintora
