/*
 * Runs ProfileFile against a real file in a sandbox to pin down how sections, keys and values are
 * read and what a write leaves on disk. The table tests put exact bytes in the file, make one call
 * and compare the value or the whole file, so line ends and line order count too. The rest cover a
 * missing file, removal, two threads with an object each on one path, and megabyte-sized input.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/codec.h"
#include "platform/process_paths.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

class ProfileFileTest : public ::testing::Test {
 protected:
  // The temporary stream is closed at the end of the statement, so the bytes are in the file,
  // replacing the old ones, before the next call reads it.
  void Put(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Contents() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Must stay declared before path_, whose initializer calls it.
  rovo::testing::Sandbox sandbox_;
  std::string path_ = sandbox_.File("test.ini");
};

struct ReadCase {
  const char* name;
  std::string file;
  std::string section, key;
  std::string expected;  // "<default>" when the key must read as missing
};

TEST_F(ProfileFileTest, ReadsWithTheWindowsRules) {
  const std::string sjis_section = Utf8ToSjis("削除行頁");
  // "<default>" tells a missing key from an empty value. The cut is counted in bytes: after "ab"
  // there is room for 253 more, but 0x82 starts a two-byte character, so 252 (126 pairs) stay and
  // the value is 254 long.
  const ReadCase cases[] = {
      {"plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
      {"blanks trimmed", "[s]\r\nk =  v w \t\r\n", "s", "k", "v w"},
      {"one quote pair removed", "[s]\r\nk= \"\"a b\"\" \r\n", "s", "k", "\"a b\""},
      {"lone quote kept", "[s]\r\nk=\"ab\r\n", "s", "k", "\"ab"},
      {"names ignore case", "[Sec]\r\nKey=1\r\n", "SEC", "key", "1"},
      {"first duplicate wins", "[s]\nk=1\nk=2\n", "s", "k", "1"},
      {"other section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", "<default>"},
      {"key before any section", "k=1\n[s]\n", "s", "k", "<default>"},
      {"missing bracket", "[s\nk=1\n", "s", "k", "<default>"},
      {"key without equals", "[s]\nk\n", "s", "k", "<default>"},
      {"comment", "[s]\n;k=1\n", "s", ";k", "<default>"},
      {"value keeps equals", "[s]\nk=a=b\n", "s", "k", "a=b"},
      {"empty value", "[s]\nk=\n", "s", "k", ""},
      {"shift-jis names", "[" + sjis_section + "]\r\nCount=3\r\n", sjis_section, "Count", "3"},
      {"junk", std::string("\0\xff[\x81]=\n\x80\x81=\x82", 10), "s", "k", "<default>"},
      {"value cut to 255", "[s]\nk=" + std::string(300, 'x') + "\n", "s", "k",
       std::string(255, 'x')},
      {"cut keeps two-byte chars whole", "[s]\nk=ab" + std::string(300, '\x82') + "\n", "s", "k",
       "ab" + std::string(252, '\x82')},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.file);
    ProfileFile file(path_);
    EXPECT_EQ(file.ReadString(c.section, c.key, "<default>"), c.expected);
  }
}

TEST_F(ProfileFileTest, MissingFileGivesDefaults) {
  ProfileFile file(path_);
  EXPECT_EQ(file.ReadString("s", "k", "d"), "d");
  EXPECT_EQ(file.ReadInt("s", "k", 7), 7);
}

TEST_F(ProfileFileTest, ReadsLeadingNumbers) {
  // The default 7 is expected nowhere, because the key is present each time: text without a
  // leading number reads as 0, and a number too large for 32 bits stops at INT32_MAX.
  const std::pair<std::string, int> cases[] = {
      {"12", 12}, {" 12abc ", 12}, {"-5", -5}, {"abc", 0}, {"", 0}, {"99999999999", INT32_MAX},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    Put("[s]\nk=" + value + "\n");
    EXPECT_EQ(ProfileFile(path_).ReadInt("s", "k", 7), expected);
  }
}

struct WriteCase {
  const char* name;
  std::string before;
  std::string section, key, value;
  std::string after;
};

TEST_F(ProfileFileTest, WritesReplaceOrAdd) {
  // A replaced key takes the caller's spelling ("K") while the section header keeps its own. A new
  // key goes after the section's last key, before the blank line, or right under the header when
  // there is no key. A value ends at its line break, so "b=c" cannot become a key.
  const WriteCase cases[] = {
      {"creates file", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
      {"replaces in place", "[s]\r\na=1\r\nk=old\r\nb=2\r\n", "S", "K", "new",
       "[s]\r\na=1\r\nK=new\r\nb=2\r\n"},
      {"adds after last key of section", "[s]\r\na=1\r\n\r\n[t]\r\nk=x\r\n", "s", "k", "v",
       "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nk=x\r\n"},
      {"adds section at end", "[t]\r\nk=x\r\n", "s", "k", "v", "[t]\r\nk=x\r\n[s]\r\nk=v\r\n"},
      {"line break cut from value", "", "s", "k", "a\r\nb=c", "[s]\r\nk=a\r\n"},
      {"keeps unknown lines", "junk\r\n[s]\r\n;c\r\n", "s", "k", "v",
       "junk\r\n[s]\r\nk=v\r\n;c\r\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(path_.c_str());
    // An empty `before` means no file at all, not an empty one, so those cases also check that the
    // write creates it.
    if (!c.before.empty()) Put(c.before);
    EXPECT_TRUE(ProfileFile(path_).WriteString(c.section, c.key, c.value));
    EXPECT_EQ(Contents(), c.after);
  }
}

TEST_F(ProfileFileTest, RemoveDeletesTheFile) {
  ProfileFile file(path_);
  file.WriteInt("s", "k", 5);
  EXPECT_TRUE(file.Remove());
  EXPECT_FALSE(FileExists(path_));
  EXPECT_EQ(file.ReadInt("s", "k", -1), -1);
}

TEST_F(ProfileFileTest, BatchesOfOtherWritersAreNeverSeenHalfDone) {
  std::atomic<bool> stop = false;
  std::thread writer([&] {
    ProfileFile file(path_);
    for (int i = 0; i < 300; ++i) {
      ProfileFile::Batch batch(file);
      file.WriteInt("s", "a", i);
      file.WriteInt("s", "b", i);
    }
    stop = true;
  });
  ProfileFile file(path_);
  int mismatches = 0;
  while (!stop) {
    // Both reads need one batch: without it the writer could store a new pair between them. Before
    // the first write both give -1, which counts as a match.
    ProfileFile::Batch batch(file);
    if (file.ReadInt("s", "a", -1) != file.ReadInt("s", "b", -1)) ++mismatches;
  }
  writer.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(file.ReadInt("s", "b", -1), 299);
}

TEST_F(ProfileFileTest, HugeLinesAndBinaryFilesDoNotBreakReading) {
  std::string junk(1 << 20, '\0');
  // 251 is prime, so the bytes run through all values from 0 to 250, among them NUL, line breaks,
  // brackets and equals signs.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131) % 251);
  Put("[s]\nk=" + std::string(1 << 20, 'y') + "\n" + junk);
  ProfileFile file(path_);
  EXPECT_EQ(file.ReadString("s", "k").size(), 255u);
  EXPECT_TRUE(file.WriteInt("s", "n", 3));
  EXPECT_EQ(file.ReadInt("s", "n"), 3);
}

}  // namespace
}  // namespace platform
