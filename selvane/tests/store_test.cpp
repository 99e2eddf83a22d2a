/*
 * Exercises the settings store through its public C calls, each test starting with a Sandbox of
 * its own. Integer setters sit one below their getter (55 writes what 56 reads), while text,
 * per-path and block setters sit one above (104 writes 103), as does integer setter 10 for 9.
 * Terminate followed by Initialize plays the part of a restart, as it drops the mapping and opens
 * the file again. Tests that need another process fork through InChildren, where a child reports
 * its result by exit status because its own test expectations would not reach the parent.
 */
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "selvane.h"
#include "tests/support/sandbox.h"

namespace {

using rovo::testing::Sandbox;

std::string GetText(int ordinal) {
  char buffer[SELVANE_PATH_BUFFER];
  // The getter terminates the buffer even when it refuses the ordinal, so the uninitialised array
  // is never read raw.
  SelvaneGetText(ordinal, buffer);
  return buffer;
}

// Runs body in n child processes at once and waits for all; true when every
// child exited 0.
template <typename Body>
bool InChildren(int n, Body body) {
  std::vector<pid_t> pids;
  // The children are all started before the first wait, so that they overlap and really compete
  // for the lock.
  for (int i = 0; i < n; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      SelvaneTerminate();  // a child maps the store for itself
      // _exit skips destructors and exit handlers, so a child does not tidy away the Sandbox that
      // its parent still uses, nor flush output buffered before the fork.
      _exit(body(i) ? 0 : 1);
    }
    pids.push_back(pid);
  }
  bool ok = true;
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    // waitpid stands outside the && chain, so the remaining children are still reaped after one
    // has failed. A child ended by a signal fails WIFEXITED and counts as a failure.
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

TEST(SelvaneStore, NewStoreHoldsTheUsualTranscriptionLayout) {
  Sandbox sandbox;
  EXPECT_EQ(SelvaneGetInt(56), 32);  // cells per line
  EXPECT_EQ(SelvaneGetInt(54), 22);  // lines per page
  EXPECT_EQ(SelvaneGetInt(74), 1);   // page-line processing
  EXPECT_EQ(SelvaneGetInt(86), 2);   // romaji input
  EXPECT_EQ(GetText(103), "");       // data folder not set
}

TEST(SelvaneStore, EveryKindOfValueSurvivesARestart) {
  Sandbox sandbox;
  SelvaneSetInt(55, 30);
  SelvaneSetInt(10, 2);  // view style: setter 10, getter 9
  SelvaneSetText(104, "/home/u/点字");
  SelvaneAddRecentFile("/a.vka");
  // Added last, so it must come back at index 0, with /a.vka behind it.
  SelvaneAddRecentFile("/b.vka");
  SelvaneSetPathText(34, "/b.vka", "/b.qpn");
  SelvaneSetPathText(32, "/b.vka", std::string(100, 'c').c_str());
  const int32_t position[3] = {100, 5, 7};
  SelvaneSetPosition("/b.vka", position);
  const uint8_t keys[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  SelvaneSetBlock(92, keys, 8);

  SelvaneTerminate();
  SelvaneInitialize("/usr/bin/rovo");

  EXPECT_EQ(SelvaneGetInt(56), 30);
  EXPECT_EQ(SelvaneGetInt(9), 2);
  EXPECT_EQ(GetText(103), "/home/u/点字");
  char buffer[SELVANE_PATH_BUFFER];
  SelvaneGetRecentFile(buffer, 0);
  EXPECT_STREQ(buffer, "/b.vka");
  SelvaneGetRecentFile(buffer, 1);
  EXPECT_STREQ(buffer, "/a.vka");
  SelvaneGetPathText(33, "/b.vka", buffer);
  EXPECT_STREQ(buffer, "/b.qpn");
  SelvaneGetPathText(31, "/b.vka", buffer);
  EXPECT_EQ(std::string(buffer), std::string(80, 'c'));  // comments hold 80 bytes
  int32_t record[3];
  EXPECT_EQ(SelvaneGetPosition("/b.vka", record), 1);
  EXPECT_EQ(record[0], 100);
  EXPECT_EQ(record[2], 7);
  // record still holds 100, 5, 7 from the call before, so the zero checked next shows that a
  // failed lookup clears it.
  EXPECT_EQ(SelvaneGetPosition("/never.vka", record), 0);
  EXPECT_EQ(record[0], 0);
  uint8_t read_keys[8];
  ASSERT_EQ(SelvaneGetBlock(91, read_keys, 8), 1);
  EXPECT_EQ(std::memcmp(read_keys, keys, 8), 0);
}

TEST(SelvaneStore, WrongOrdinalsAndSizesChangeNothing) {
  Sandbox sandbox;
  EXPECT_EQ(SelvaneSetInt(27, 5), 0);  // entry width is read only
  EXPECT_EQ(SelvaneGetInt(27), 32);
  // Becomes slot 201, which is no getter ordinal.
  EXPECT_EQ(SelvaneSetInt(200, 1), 0);
  uint8_t small[4] = {};
  // Four bytes offered for the eight-byte key table: the size must match exactly, so nothing is
  // copied in part.
  EXPECT_EQ(SelvaneSetBlock(92, small, 4), 0);
  EXPECT_EQ(SelvaneGetBlock(91, small, 4), 0);
  char buffer[SELVANE_PATH_BUFFER] = "junk";
  EXPECT_EQ(SelvaneGetText(1, buffer), 0);
  EXPECT_STREQ(buffer, "");  // a getter always leaves a terminated string
  EXPECT_EQ(SelvaneGetRecentFile(buffer, 9), 0);
  EXPECT_STREQ(buffer, "");
}

TEST(SelvaneStore, OverlongTextIsCutAndTerminated) {
  Sandbox sandbox;
  std::string long_path(400, 'p');
  // Setter 106 fills slot 105, which has 260 bytes: 259 of the 400 letters and the terminator.
  SelvaneSetText(106, long_path.c_str());
  EXPECT_EQ(GetText(105), std::string(259, 'p'));
}

TEST(SelvaneStore, ADamagedFileStartsAgainFromDefaults) {
  Sandbox sandbox;
  // A value other than the default 32, so that reading 32 at the end proves the reset.
  SelvaneSetInt(55, 12);
  // The file must be unmapped before it is cut short: touching mapped pages beyond the end of a
  // file raises SIGBUS.
  SelvaneTerminate();
  std::ofstream(sandbox.root() + "/config/rovo/selvane.dat", std::ios::binary | std::ios::trunc)
      << "garbage";
  SelvaneInitialize("/usr/bin/rovo");
  EXPECT_EQ(SelvaneGetInt(56), 32);
}

TEST(SelvaneStore, AValueWrittenByOneProcessIsReadByTheNext) {
  Sandbox sandbox;
  EXPECT_EQ(SelvaneGetInt(56), 32);  // the parent has the store mapped already
  ASSERT_TRUE(InChildren(1, [](int) { return SelvaneSetInt(55, 28) == 1; }));
  // The parent has not reopened anything, so 28 can only have come through the shared mapping. The
  // next child checks the same value through a fresh opening.
  EXPECT_EQ(SelvaneGetInt(56), 28);
  ASSERT_TRUE(InChildren(1, [](int) { return SelvaneGetInt(56) == 28; }));
}

TEST(SelvaneStore, ConcurrentWritersLoseNothing) {
  Sandbox sandbox;
  constexpr int kWriters = 4;
  // 4 writers with 60 paths each make 240 entries, within the 256 of the short text table. More
  // than 256 would evict entries, and the test would fail without any write being lost.
  constexpr int kEach = 60;  // all fit in the smallest table
  ASSERT_TRUE(InChildren(kWriters, [](int child) {
    for (int i = 0; i < kEach; ++i) {
      std::string path = "/doc" + std::to_string(child) + "-" + std::to_string(i) + ".vka";
      const int32_t record[3] = {child, i, 1};
      if (SelvaneSetPosition(path.c_str(), record) != 1) return false;
      // The result is not checked here; the parent finds a missing entry when it reads each path
      // back.
      SelvaneSetPathText(34, path.c_str(), path.c_str());
    }
    return true;
  }));
  for (int child = 0; child < kWriters; ++child) {
    for (int i = 0; i < kEach; ++i) {
      std::string path = "/doc" + std::to_string(child) + "-" + std::to_string(i) + ".vka";
      int32_t record[3];
      ASSERT_EQ(SelvaneGetPosition(path.c_str(), record), 1) << path;
      EXPECT_EQ(record[0], child);
      EXPECT_EQ(record[1], i);
      char buffer[SELVANE_PATH_BUFFER];
      ASSERT_EQ(SelvaneGetPathText(33, path.c_str(), buffer), 1) << path;
      EXPECT_EQ(path, buffer);
    }
  }
}

TEST(SelvaneStore, PerPathTablesForgetTheLeastRecentlyUsed) {
  Sandbox sandbox;
  const int32_t record[3] = {1, 2, 3};
  SelvaneSetPosition("/first.vka", record);
  // With /first.vka this makes 1101 paths for 1024 entries, so 77 are evicted: /p0 to /p76.
  // /first.vka is older than them but is written again every 100 rounds, last at 1000, which keeps
  // its stamp fresh. Reading it would not, since only writes stamp an entry.
  for (int i = 0; i < 1100; ++i) {
    std::string path = "/p" + std::to_string(i);
    SelvaneSetPosition(path.c_str(), record);
    if (i % 100 == 0) SelvaneSetPosition("/first.vka", record);  // kept in use
  }
  int32_t read[3];
  EXPECT_EQ(SelvaneGetPosition("/first.vka", read), 1);
  EXPECT_EQ(SelvaneGetPosition("/p1099", read), 1);
  EXPECT_EQ(SelvaneGetPosition("/p0", read), 0);
}

}  // namespace

namespace {

// A folder on a disk with no room left: a small tmpfs filled up when we may
// mount one (root, as in CI); else a file-size limit, which fails the same
// reservation. The tmpfs is mounted in a mount namespace of this process's
// own, so it goes when the process ends, however it ends.
class FullDisk {
 public:
  explicit FullDisk(const std::string& folder) : folder_(folder) {
    mkdir(folder.c_str(), 0700);
    // The order matters: a new mount namespace first, then everything in it made private, so that
    // the tmpfs does not spread to the rest of the system. The first step that fails ends the
    // chain and leaves mounted_ false.
    mounted_ = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) return;
    std::ofstream filler(folder + "/filler", std::ios::binary);
    std::string block(4096, 'x');
    // 64 blocks of 4096 bytes are 256 KiB, four times what the tmpfs holds, so a failing write
    // ends the loop.
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
    }
  }
  ~FullDisk() {
    if (mounted_) umount(folder_.c_str());
  }
  // When false, the folder is an ordinary one with room in it, and the caller has to set the
  // file-size limit itself.
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(SelvaneStore, NoRoomForTheFileRunsOnDefaultsInMemoryWithoutDying) {
  Sandbox sandbox;
  FullDisk disk(sandbox.root() + "/full");
  // Done in a child because the environment and the limit would otherwise stay with later tests,
  // and because a death by signal then shows as a failed child and does not end the test run.
  ASSERT_TRUE(InChildren(1, [&](int) {
    // Must come before the store is opened, as the path is worked out then.
    setenv("XDG_CONFIG_HOME", (sandbox.root() + "/full").c_str(), 1);
    if (!disk.mounted()) {
      // SIGXFSZ ends a process by default. Ignored, it lets the oversized request fail with an
      // error that the store can handle. The limit of 1024 bytes is far below the size of
      // StoreFile.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{1024, 1024};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    SelvaneInitialize("/usr/bin/rovo");
    const int lines = SelvaneGetInt(54);
    // Setter 53 writes slot 54. Reading 20 back shows that the in-memory copy takes writes as well
    // as giving defaults.
    SelvaneSetInt(53, 20);
    return SelvaneStoreIsShared() == 0 && lines == 22 && SelvaneGetInt(54) == 20;
  }));
  // The parent kept its own environment, so its store is still the shared file.
  EXPECT_EQ(SelvaneStoreIsShared(), 1);
}

}  // namespace
