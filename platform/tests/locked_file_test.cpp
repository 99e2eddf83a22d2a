/*
 * Tests LockedFile on real files in a sandboxed runtime folder. One test takes the buffer through
 * writes, truncation and removal, and checks from outside that the lock on "buf.lock" lasts as
 * long as the object. The other puts a link, a fifo and a folder under the file's name and expects
 * each to stay unopened.
 */
#include "platform/locked_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/process_paths.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

class LockedFileTest : public ::testing::Test {
 protected:
  std::string Contents() {
    std::ifstream in(folder_ + "buf", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // True while some LockedFile of "buf" holds the lock.
  bool Locked() {
    // A flock lock belongs to the open file description, so this second open conflicts with a
    // LockedFile even within one process. A lock won here goes again when fd is closed.
    int fd = ::open((folder_ + "buf.lock").c_str(), O_RDWR | O_CLOEXEC);
    const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
  }
  rovo::testing::Sandbox sandbox_;
  // Declared after sandbox_ so that RuntimeFolder() runs once the sandbox is set up.
  std::string folder_ = RuntimeFolder();
};

TEST_F(LockedFileTest, ReadsAndWritesInPlaceUnderItsLock) {
  {
    LockedFile file(folder_, "buf");
    ASSERT_TRUE(file.has_folder());
    // The lock is held although the data file does not exist yet.
    EXPECT_FALSE(file.is_open());
    EXPECT_TRUE(Locked());
    ASSERT_TRUE(file.Replace("0123456789"));
    EXPECT_EQ(Contents(), "0123456789");
    // The four bytes at 8 overwrite two and extend the file to "01234567ABCD", 12 bytes.
    EXPECT_TRUE(file.WriteAt(8, "ABCD"));
    EXPECT_TRUE(file.WriteAt(2, "x"));
    EXPECT_EQ(file.Size(), 12u);
    std::string bytes;
    EXPECT_TRUE(file.ReadAt(1, 3, bytes));
    EXPECT_EQ(bytes, "1x3");
    // Only bytes 10 and 11 exist, so a read of three fails.
    EXPECT_FALSE(file.ReadAt(10, 3, bytes));
    EXPECT_EQ(file.error().cause, kEndOfFile);
    EXPECT_TRUE(file.Truncate(9));
    EXPECT_EQ(file.ReadAll(), "01x34567A");
  }
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Contents(), "01x34567A");
  LockedFile file(folder_, "buf");
  EXPECT_TRUE(file.is_open());
  EXPECT_TRUE(file.Remove());
  EXPECT_FALSE(file.is_open());
  // Removing a file that is already gone counts as success.
  EXPECT_TRUE(file.Remove());
  EXPECT_FALSE(FileExists(folder_ + "buf"));
}

// The runtime folder is private, but a file put in the buffer's place is
// never followed or waited on.
TEST_F(LockedFileTest, OpensOnlyARegularFileOfItsOwn) {
  std::ofstream(sandbox_.File("elsewhere")) << "secret";
  const std::pair<const char*, bool (*)(const std::string&, const std::string&)> cases[] = {
      {"link",
       [](const std::string& path, const std::string& target) {
         return ::symlink(target.c_str(), path.c_str()) == 0;
       }},
      {"fifo", [](const std::string& path,
                  const std::string&) { return ::mkfifo(path.c_str(), 0600) == 0; }},
      {"folder", [](const std::string& path,
                    const std::string&) { return ::mkdir(path.c_str(), 0700) == 0; }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    const std::string path = folder_ + name;
    ASSERT_TRUE(make(path, sandbox_.File("elsewhere")));
    LockedFile file(folder_, name);
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.ReadAll(), "");
  }
  EXPECT_FALSE(LockedFile(sandbox_.root() + "/missing/", "buf").has_folder());
}

}  // namespace
}  // namespace platform
