#include "hintora_word_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "hintora/tests/temp_folder.h"

namespace hintora {
namespace {

using Lines = std::vector<size_t>;
using Phrases = std::vector<std::string>;

struct ParseCase {
  const char* name;
  std::string bytes;
  Phrases phrases;
  Lines damaged;
  Lines shortened;
};

TEST(WordFile, ParsesPhrasesAndReportsWhatItLeftOut) {
  const std::string long_line = std::string(300, 'A');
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
  const Phrases phrases = {"KA", "\"KA RE", std::string(255, '#')};
  platform::FileError error;
  ASSERT_TRUE(WriteWordFile(path, phrases, error));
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
  EXPECT_EQ(ReadWordFile(folder.File("dir.wrd")).state, WordFileState::kUnreadable);

  platform::FileError error;
  EXPECT_FALSE(WriteWordFile(folder.File("no/such/folder/Rovo.wrd"), {"KA"}, error));
  EXPECT_NE(error.cause, platform::kNone);
}

}  // namespace
}  // namespace hintora
