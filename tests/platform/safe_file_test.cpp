#include "platform/safe_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/safety_copies.h"
#include "platform/shared_region.h"
#include "tests/support/second_user.h"

namespace platform {
namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rovo-safe-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Read(const std::string& path) {
    std::string bytes;
    FileError error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error));
    return bytes;
  }
  void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  size_t EntriesInDir() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_),
                                             std::filesystem::directory_iterator()));
  }

  std::string dir_;
};

TEST_F(SafeFileTest, CommitReplacesTheFileAndKeepsItsMode) {
  std::string path = dir_ + "/book.vka";
  WriteFile(path, "old");
  chmod(path.c_str(), 0640);
  SafeFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  std::string big(200000, 'x');  // larger than the write buffer
  EXPECT_TRUE(writer.Write("new"));
  EXPECT_TRUE(writer.Write(big));
  bool hook_saw_old = false;
  ASSERT_TRUE(writer.Commit([&] { hook_saw_old = Read(path) == "old"; }));
  EXPECT_TRUE(hook_saw_old);
  EXPECT_EQ(Read(path), "new" + big);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesInDir(), 1u);  // no temporary file left behind
}

TEST_F(SafeFileTest, AnAbandonedWriteLeavesTheOldFileAndNoLeftovers) {
  std::string path = dir_ + "/book.vka";
  WriteFile(path, "precious");
  {
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Write("half written");
  }  // destroyed without Commit, as when a save fails half way
  EXPECT_EQ(Read(path), "precious");
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(SafeFileTest, AFolderThatIsGoneFailsWithItsCause) {
  SafeFileWriter writer;
  EXPECT_FALSE(writer.Open(dir_ + "/missing/book.vka"));
  EXPECT_EQ(writer.error().cause, kFileNotFound);
  EXPECT_FALSE(writer.Write("x"));
  EXPECT_FALSE(writer.Commit());
}

TEST_F(SafeFileTest, RenameFailureKeepsTheTargetAndReportsIt) {
  std::string path = dir_ + "/book.vka";
  SafeFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Write("bytes");
  // A folder appears in the target's place before the rename.
  std::filesystem::create_directory(path);
  std::ofstream(path + "/inside") << "x";
  EXPECT_FALSE(writer.Commit());
  EXPECT_NE(writer.error().cause, kNone);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(EntriesInDir(), 1u);
  EXPECT_FALSE(writer.Open(path));  // a folder is never taken as a target
  EXPECT_EQ(writer.error().cause, kAccessDenied);
}

// A pid no process has: a child that has ended and been reaped.
pid_t GonePid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(SafeFileTest, ASaveClearsWhatACrashedSaveOfTheSameBookLeft) {
  std::string path = dir_ + "/book.vka";
  WriteFile(path, "old");
  const std::string dead = path + ".new" + std::to_string(GonePid());
  const std::string living = path + ".new1";  // init never dies
  const std::string other_book = dir_ + "/other.vka.new" + std::to_string(GonePid());
  for (const std::string& p : {dead, living, other_book}) WriteFile(p, "half");
  SafeFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Write("new");
  ASSERT_TRUE(writer.Commit());
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(living));
  EXPECT_TRUE(std::filesystem::exists(other_book));
}

TEST_F(SafeFileTest, ABookWithSeveralNamesKeepsThemAll) {
  std::string path = dir_ + "/book.vka", other = dir_ + "/same.vka";
  WriteFile(path, "old");
  std::filesystem::create_hard_link(path, other);
  SafeFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  EXPECT_TRUE(writer.in_place());
  writer.Write("new and longer");
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(Read(other), "new and longer");
  EXPECT_EQ(std::filesystem::hard_link_count(path), 2u);
  EXPECT_EQ(EntriesInDir(), 2u);
}

// A book of another user that root saves keeps its owner; a writable book
// in a folder that takes no new file is saved all the same. Without root,
// the folder is closed by its mode and the owner case is left out.
TEST_F(SafeFileTest, ABookOfAnotherOwnerOrInAClosedFolderIsRewrittenInPlace) {
  std::string folder = dir_ + "/closed", path = folder + "/book.vka";
  std::filesystem::create_directory(folder);
  const std::string cache = dir_ + "/cache";  // where the safety copy goes
  std::filesystem::create_directory(cache);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  WriteFile(path, "a longer old text");
  auto other = rovo::testing::SecondUser();
  if (other) {
    ASSERT_EQ(chown(path.c_str(), *other, *other), 0);
    chmod(path.c_str(), 0666);
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    EXPECT_TRUE(writer.in_place());
    writer.Write("by root");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Read(path), "by root");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, *other);
    // The closed folder, as the book's own user.
    ASSERT_EQ(chown(folder.c_str(), *other, *other), 0);
    // A cache of the book's user's own, for the copy made before the rewrite.
    std::filesystem::create_directory(cache + "/theirs");
    ASSERT_EQ(chown((cache + "/theirs").c_str(), *other, *other), 0);
    setenv("XDG_CACHE_HOME", (cache + "/theirs").c_str(), 1);
    chmod(dir_.c_str(), 0755);
    chmod(cache.c_str(), 0755);
  }
  chmod(folder.c_str(), 0555);
  auto save = [&] {
    SafeFileWriter writer;
    return writer.Open(path) && writer.in_place() && writer.Write("new") && writer.Commit();
  };
  EXPECT_TRUE(other ? rovo::testing::AsUser(*other, save) : save());
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Replacing a FIFO or a device by a file would take it away from everyone
// who uses it (as root, /dev/null itself).
TEST_F(SafeFileTest, AFifoIsNeverReplacedByAFile) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  SafeFileWriter writer;
  EXPECT_FALSE(writer.Open(fifo) && writer.Write("bytes") && writer.Commit());
  EXPECT_EQ(writer.error().cause, kAccessDenied);
  struct stat st;
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(EntriesInDir(), 1u);
}

// Outside input that never ends or never comes is not read: a FIFO without a
// writer, /dev/zero. Standard input, which may be a pipe, is read bounded.
TEST_F(SafeFileTest, OnlyRegularFilesAreReadWholeAndStreamsOnlyBounded) {
  const std::string fifo = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const pid_t reader = fork();
  if (reader == 0) {
    alarm(5);
    std::string bytes;
    FileError error;
    _exit(!ReadWholeFile(fifo, bytes, error) && !ReadWholeFile("/dev/zero", bytes, error) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(reader, &status, 0), reader);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "a special file was read or waited on";

  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(write(pipe_ends[1], "twelve bytes", 12), 12);
  close(pipe_ends[1]);
  const std::string end = "/proc/self/fd/" + std::to_string(pipe_ends[0]);
  std::string bytes;
  FileError error;
  bool too_large = false;
  EXPECT_FALSE(ReadStreamAtMost(end, 11, bytes, error, too_large));
  EXPECT_TRUE(too_large);
  close(pipe_ends[0]);
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(write(pipe_ends[1], "twelve bytes", 12), 12);
  close(pipe_ends[1]);
  EXPECT_TRUE(ReadStreamAtMost("/proc/self/fd/" + std::to_string(pipe_ends[0]), 12, bytes, error,
                               too_large));
  EXPECT_EQ(bytes, "twelve bytes");
  close(pipe_ends[0]);
}

// A file with other names is rewritten in place. A full disk (here the
// file-size limit) in the middle leaves it half written: the error says where
// the old content is, and once the writer is gone that copy is left for the
// next start to offer, with the name of its file.
TEST_F(SafeFileTest, AnInPlaceRewriteCutOffSaysWhereTheOldContentIsAndLeavesItForLater) {
  setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
  const std::string path = dir_ + "/book.vka", old(100, 'o');
  WriteFile(path, old);
  std::filesystem::create_hard_link(path, dir_ + "/same.vka");
  const std::string said = dir_ + "/said";
  const pid_t writer_pid = fork();
  if (writer_pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      4096, 4096
    };
    setrlimit(RLIMIT_FSIZE, &limit);
    SafeFileWriter writer;
    const bool written = writer.Open(path) && writer.in_place() &&
                         writer.Write(std::string(100000, 'n')) && writer.Commit();
    std::ofstream(said) << FileErrorText(writer.error());
    _exit(written ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer_pid, &status, 0), writer_pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
  const std::vector<LeftCopy> left = LeftSafetyCopies();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].kept.target, path);
  EXPECT_FALSE(left[0].same_as_target) << "the book is half written";
  EXPECT_EQ(Read(left[0].kept.copy), old);
  EXPECT_NE(Read(said).find(left[0].kept.copy), std::string::npos) << Read(said);
  DropSafetyCopy(left[0].kept);
  EXPECT_TRUE(LeftSafetyCopies().empty());
}

// kill -9 in the middle of an in-place rewrite: the book is either whole and
// new, or its old content waits in a copy for the next start.
TEST_F(SafeFileTest, AnInPlaceRewriteKilledLeavesTheOldContentToOffer) {
  setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
  const std::string path = dir_ + "/book.vka", old(1000, 'o'), fresh(64 << 20, 'n');
  WriteFile(path, old);
  std::filesystem::create_hard_link(path, dir_ + "/same.vka");
  const pid_t writer_pid = fork();
  if (writer_pid == 0) {
    SafeFileWriter writer;
    _exit(writer.Open(path) && writer.Write(fresh) && writer.Commit() ? 0 : 1);
  }
  const std::string saving = dir_ + "/cache/rovo/saving";
  bool copied = false;  // the old content is whole in its copy: the rewrite comes next
  for (int i = 0; i < 20000 && !copied; ++i) {
    std::error_code none;
    for (std::filesystem::directory_iterator it(saving, none), end; !none && it != end; ++it) {
      std::error_code unsized;
      copied = copied || (!it->path().string().ends_with(".target") &&
                          std::filesystem::file_size(it->path(), unsized) == old.size());
    }
    if (!copied) usleep(100);
  }
  usleep(2000);
  kill(writer_pid, SIGKILL);
  waitpid(writer_pid, nullptr, 0);
  ASSERT_TRUE(copied) << "no copy was made before the rewrite";
  const std::vector<LeftCopy> left = LeftSafetyCopies();
  const std::string now = Read(path);
  if (now != fresh && now != old) {
    ASSERT_EQ(left.size(), 1u) << "the book is half written and its old content is gone";
    EXPECT_EQ(Read(left[0].kept.copy), old);
    EXPECT_EQ(left[0].kept.target, path);
  }
  for (const LeftCopy& copy : left) DropSafetyCopy(copy.kept);
}

TEST_F(SafeFileTest, ReadingAMissingFileReportsNotFound) {
  std::string bytes;
  FileError error;
  EXPECT_FALSE(ReadWholeFile(dir_ + "/nothing", bytes, error));
  EXPECT_EQ(error.cause, kFileNotFound);
}

TEST_F(SafeFileTest, SharedRegionIsSeenByASecondMappingAndGrowsWithZeros) {
  std::string path = dir_ + "/area";
  SharedRegion first, second;
  bool created = false;
  ASSERT_TRUE(first.OpenFile(path, 4096, &created));
  EXPECT_TRUE(created);
  static_cast<char*>(first.data())[10] = 'z';
  ASSERT_TRUE(second.OpenFile(path, 8192, &created));
  EXPECT_TRUE(created);  // grown
  EXPECT_EQ(static_cast<char*>(second.data())[10], 'z');
  EXPECT_EQ(static_cast<char*>(second.data())[8000], 0);
}

}  // namespace
}  // namespace platform
