// The runtime folder and what lives in it must be out of other users' reach:
// no predictable name in a shared folder, no folder taken over through a
// link or by another owner, no file written through a planted link.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/notices.h"
#include "platform/process_paths.h"
#include "platform/profile_file.h"
#include "platform/window_bus/shared_area.h"
#include "platform/window_bus/window_bus.h"
#include "tests/support/sandbox.h"
#include "tests/support/second_user.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RuntimeFolderTest : public ::testing::Test {
 protected:
  std::string Runtime() const { return sandbox_.root() + "/runtime"; }
  std::string Fallback() const { return sandbox_.root() + "/cache/rovo/run/"; }
  rovo::testing::Sandbox sandbox_;
};

TEST_F(RuntimeFolderTest, UnsafeOrMissingRuntimeDirFallsBackToTheUsersOwnCache) {
  EXPECT_EQ(RuntimeFolder(), Runtime() + "/rovo/");
  EXPECT_EQ(ModeOf(Runtime() + "/rovo"), 0700u);

  chmod(Runtime().c_str(), 0777);  // anyone could swap the folder inside
  EXPECT_EQ(RuntimeFolder(), Fallback());
  EXPECT_EQ(ModeOf(Fallback()), 0700u);
  chmod(Runtime().c_str(), 0700);

  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(RuntimeFolder(), Fallback());
  EXPECT_EQ(RuntimeFolder().rfind("/tmp/rovo-" + std::to_string(getuid()), 0), std::string::npos);
}

TEST_F(RuntimeFolderTest, APlantedLinkIsNeitherFollowedNorChanged) {
  std::string victim = sandbox_.root() + "/files/victim";
  fs::create_directory(victim);
  chmod(victim.c_str(), 0755);
  fs::create_directory_symlink(victim, Runtime() + "/rovo");
  std::string folder = RuntimeFolder();
  EXPECT_EQ(folder, Fallback());
  EXPECT_EQ(ModeOf(victim), 0755u);  // no chmod through the link
  EXPECT_TRUE(fs::is_empty(victim));
}

TEST_F(RuntimeFolderTest, AFolderOfAnotherOwnerIsRefused) {
  auto other = rovo::testing::SecondUser();
  ROVO_REQUIRE_SECOND_USER(other);
  fs::create_directory(Runtime() + "/rovo");
  ASSERT_EQ(chown((Runtime() + "/rovo").c_str(), *other, *other), 0);
  EXPECT_EQ(RuntimeFolder(), Fallback());
}

TEST_F(RuntimeFolderTest, BufferFilesAreNotWrittenThroughAPlantedTemporaryName) {
  std::string folder = RuntimeFolder();
  std::string victim = sandbox_.root() + "/files/bashrc";
  std::ofstream(victim) << "precious";
  // The temporary name this process writes the buffer under.
  fs::create_symlink(victim, folder + "__CopyBuf.TMP.new" + std::to_string(getpid()));
  ProfileFile buffer(folder + "__CopyBuf.TMP");
  ASSERT_TRUE(buffer.WriteString("Copy", "Count", "1"));
  EXPECT_EQ(Slurp(victim), "precious");
  EXPECT_EQ(buffer.ReadString("Copy", "Count"), "1");
  EXPECT_EQ(ModeOf(folder + "__CopyBuf.TMP"), 0600u);
}

TEST_F(RuntimeFolderTest, SocketsAndEntriesAreClosedToOthers) {
  WindowBus bus;
  auto window = bus.Register("t", "c");
  ASSERT_TRUE(window);
  std::string bus_folder = RuntimeFolder() + "bus/";
  std::string id = std::to_string(window->id());
  EXPECT_EQ(ModeOf(bus_folder + id + ".sock"), 0600u);
  EXPECT_EQ(ModeOf(bus_folder + id + ".win"), 0600u);
  EXPECT_EQ(ModeOf(bus_folder), 0700u);
}

// An area someone else made first under the name ours would take: never
// adopted, the user is told once, and the editor goes on unshared.
TEST_F(RuntimeFolderTest, AnAreaNotMadeByThisUserIsNotAdopted) {
  std::string folder = RuntimeFolder();
  std::string name = SharedAreaName("Area", folder);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name, SharedAreaName("Area", folder));
  struct Case {
    const char* what;
    mode_t mode;
    off_t size;
  };
  TakeNotices();
  const Case cases[] = {
      {"readable by others", 0644, 64},
      {"shrunk so that a write would die of SIGBUS", 0600, 1},
  };
  for (const Case& c : cases) {
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, c.mode);
    ASSERT_GE(fd, 0) << c.what;
    fchmod(fd, c.mode);
    ASSERT_EQ(ftruncate(fd, c.size), 0);
    close(fd);
    SharedArea area;
    EXPECT_FALSE(area.Open("Area", 64, nullptr, folder)) << c.what;
    EXPECT_FALSE(area.With([](uint8_t* bytes) { bytes[63] = 1; })) << c.what;
    shm_unlink(name.c_str());
  }
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kUnsharedNotice});
  auto other = rovo::testing::SecondUser();
  ROVO_REQUIRE_SECOND_USER(other);
  int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 64), 0);
  ASSERT_EQ(fchown(fd, *other, *other), 0);
  close(fd);
  SharedArea area;
  EXPECT_FALSE(area.Open("Area", 64, nullptr, folder));
  shm_unlink(name.c_str());
}

// Editors killed at random leave sockets, entries and half-written files;
// the next editor to start removes them all.
TEST_F(RuntimeFolderTest, WhatKilledEditorsLeftIsClearedAtTheNextStart) {
  const std::string folder = RuntimeFolder();
  pid_t pid = fork();
  if (pid == 0) {
    WindowBus bus;
    std::vector<std::unique_ptr<BusWindow>> windows;
    for (int i = 0; i < 20; ++i) windows.push_back(bus.Register("t", "c"));
    ProfileFile(folder + "__CopyBuf.TMP").WriteString("s", "k", "v");
    std::ofstream(folder + "__CopyBuf.TMP.new" + std::to_string(getpid())) << "half";
    std::ofstream(folder + "bus/next-id.new" + std::to_string(getpid())) << "half";
    _exit(windows.back() ? 0 : 1);  // no destructor runs, as under kill -9
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Entries of the folder whose name holds `part`.
  auto count = [](const std::string& dir, const std::string& part) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      n += entry.path().filename().string().find(part) != std::string::npos;
    }
    return n;
  };
  ASSERT_EQ(count(folder + "bus/", ".sock"), 20u);

  // A new editor: it looks at the runtime folder and registers its window.
  setenv("XDG_RUNTIME_DIR", (sandbox_.root() + "/files").c_str(), 1);
  chmod((sandbox_.root() + "/files").c_str(), 0700);
  RuntimeFolder();
  setenv("XDG_RUNTIME_DIR", Runtime().c_str(), 1);
  ASSERT_EQ(RuntimeFolder(), folder);
  WindowBus bus;
  auto window = bus.Register("new", "c");
  ASSERT_TRUE(window);
  EXPECT_EQ(count(folder + "bus/", ".sock"), 1u);
  EXPECT_EQ(count(folder + "bus/", ".win"), 1u);
  EXPECT_EQ(count(folder + "bus/", ".new"), 0u);
  EXPECT_EQ(count(folder, ".new"), 0u);
  EXPECT_TRUE(fs::exists(folder + "__CopyBuf.TMP"));
  window.reset();
  EXPECT_EQ(count(folder + "bus/", ".sock"), 0u);  // a clean end removes its own
  EXPECT_EQ(count(folder + "bus/", ".win"), 0u);
}

// However long the runtime folder's path, windows register and receive.
TEST_F(RuntimeFolderTest, ALongRuntimePathStillRegistersWindows) {
  std::string deep = sandbox_.root() + "/" + std::string(60, 'd') + "/" + std::string(60, 'e');
  fs::create_directories(deep);
  chmod(deep.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
  ASSERT_GT((RuntimeFolder() + "bus/1.sock").size(), 108u);
  TakeNotices();
  WindowBus bus;
  auto window = bus.Register("long", "c");
  ASSERT_TRUE(window);
  ASSERT_TRUE(bus.PostMessage(window->id(), 0x401, 7, 9));
  auto message = window->Receive(1000);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->wparam, 7u);
  EXPECT_EQ(bus.FindWindow(std::nullopt, "long"), window->id());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
}  // namespace platform
