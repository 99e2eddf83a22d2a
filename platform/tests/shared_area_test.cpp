/*
 * Checks the life of a SharedArea: the first holder starts it zeroed, later holders see the same
 * bytes, and the last Close removes the shared memory object. The tests look at that object
 * directly through shm_open, under the name SharedAreaName derives from the runtime folder.
 */
#include "platform/window_bus/shared_area.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/process_paths.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

bool AreaExists(const std::string& name) {
  // Opened without O_CREAT, so that asking does not make the area.
  int fd = shm_open(SharedAreaName(name, RuntimeFolder()).c_str(), O_RDONLY, 0);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

TEST(SharedAreaTest, FirstHolderStartsItAndLastHolderRemovesIt) {
  rovo::testing::Sandbox sandbox;
  std::string folder = RuntimeFolder();
  SharedArea one, two;
  bool first = false;
  ASSERT_TRUE(one.Open("Area", 64, &first, folder));
  EXPECT_TRUE(first);
  one.With([](uint8_t* bytes) { bytes[5] = 42; });
  ASSERT_TRUE(two.Open("Area", 64, &first, folder));
  // Still true from the first Open, so this shows that the second one writes false.
  EXPECT_FALSE(first);
  uint8_t seen = 0;
  two.With([&](uint8_t* bytes) { seen = bytes[5]; });
  EXPECT_EQ(seen, 42);
  EXPECT_FALSE(one.Close());
  EXPECT_TRUE(AreaExists("Area"));
  EXPECT_TRUE(two.Close());
  EXPECT_FALSE(AreaExists("Area"));
}

TEST(SharedAreaTest, AreaLeftByACrashedSessionStartsAfresh) {
  rovo::testing::Sandbox sandbox;
  std::string name = SharedAreaName("Area", RuntimeFolder());
  // Makes the object with a mark in byte 5 but no holder, as a crash would leave it.
  int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 64), 0);
  ASSERT_EQ(pwrite(fd, "x", 1, 5), 1);
  close(fd);
  SharedArea area;
  bool first = false;
  ASSERT_TRUE(area.Open("Area", 64, &first, RuntimeFolder()));
  EXPECT_TRUE(first);
  // Starts at 1 so that the 0 below must come from the area.
  uint8_t seen = 1;
  area.With([&](uint8_t* bytes) { seen = bytes[5]; });
  EXPECT_EQ(seen, 0);
}

TEST(SharedAreaTest, NamesDifferBetweenRuntimeFoldersAndCannotBeGuessed) {
  std::string one, two;
  {
    rovo::testing::Sandbox sandbox;
    one = SharedAreaName("A", RuntimeFolder());
    EXPECT_EQ(one, SharedAreaName("A", RuntimeFolder()));
  }
  {
    rovo::testing::Sandbox sandbox;
    two = SharedAreaName("A", RuntimeFolder());
  }
  EXPECT_NE(one, two);
  EXPECT_GE(one.size(), 32u);
}

}  // namespace
}  // namespace platform
