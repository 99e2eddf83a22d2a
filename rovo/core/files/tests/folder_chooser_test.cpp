/*
 * Checks the drive list and the folder chooser, the latter against a small scratch tree built
 * under /tmp. The fixture creates the tree before a test and removes it afterwards, so a test can
 * move the working directory or the chosen folder freely. Messages go to a scripted recorder,
 * which lets a test assert that none, or exactly one, was shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rovo/core/files/folder_chooser.h"
#include "rovo/core/files/folder_listing.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

namespace fs = std::filesystem;

TEST(DrivesFromMounts, RootHomeThenMountedVolumes) {
  // The expected list leaves out /proc, /run and /boot/efi, names the root once, and turns the
  // mount table's octal escape \040 back into a space.
  const char* table =
      "/dev/sda2 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sda1 /boot/efi vfat rw 0 0\n"
      "/dev/sdb1 /media/u/USB\\040KEY vfat rw 0 0\n"
      "/dev/sdc1 /srv/data ext4 rw 0 0\n"
      "server:/x /mnt/share nfs rw 0 0\n";
  EXPECT_EQ(
      DrivesFromMounts(table, "/home/u"),
      (std::vector<std::string>{"/", "/home/u", "/media/u/USB KEY", "/srv/data", "/mnt/share"}));
}

class FolderChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/rovo-folders-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ + "/tools/bin");
    fs::create_directories(root_ + "/tools/.hidden");
    for (const char* name : {"ROVODIC.EXE", "rovodic2.exe", "other.exe", "ROVODIC_RO.EXE"}) {
      std::ofstream(root_ + "/tools/" + name) << "x";
    }
    // The name matches the pattern used below, but the file is read-only, so it must be missing
    // from the list.
    fs::permissions(root_ + "/tools/ROVODIC_RO.EXE", fs::perms::owner_read);
  }
  void TearDown() override {
    // Go back first: a test may have made the scratch tree the working directory, and it is about
    // to be deleted.
    fs::current_path(saved_);
    fs::remove_all(root_);
  }
  fs::path saved_;
  std::string root_;
  testing::ScriptedMessages messages_;
};

TEST_F(FolderChooserTest, OpensInTheInitialFolderListingWritableMatches) {
  FolderChooser chooser(messages_, "ROVODIC*.EXE");
  chooser.Open(root_ + "/tools");
  EXPECT_EQ(chooser.ChosenFolder(), root_ + "/tools/");
  EXPECT_EQ(chooser.PathLabel(), root_ + "/tools");
  EXPECT_EQ(chooser.Subfolders(), (std::vector<std::string>{"..", "bin"}));
  // The pattern ignores case, other.exe fails it, and ROVODIC_RO.EXE is left out for not being
  // writable.
  EXPECT_EQ(chooser.Files(), (std::vector<std::string>{"ROVODIC.EXE", "rovodic2.exe"}));
  EXPECT_EQ(chooser.Drives().front(), "/");

  chooser.EnterFolder("bin");
  EXPECT_EQ(chooser.ChosenFolder(), root_ + "/tools/bin/");
  EXPECT_TRUE(chooser.Files().empty());
  chooser.EnterFolder("..");
  EXPECT_EQ(chooser.ChosenFolder(), root_ + "/tools/");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FolderChooserTest, AMissingInitialFolderListsTheCurrentFolder) {
  fs::current_path(root_);
  FolderChooser chooser(messages_, "*.EXE");
  chooser.Open(root_ + "/gone");
  EXPECT_EQ(chooser.ChosenFolder(), root_ + "/");
  EXPECT_EQ(chooser.Subfolders(), (std::vector<std::string>{"..", "tools"}));
}

TEST_F(FolderChooserTest, TheRootIsChosenAsItIsAndAMissingDriveShowsItsSystemError) {
  FolderChooser chooser(messages_, "*");
  chooser.Open(root_ + "/tools");
  chooser.EnterDrive("/");
  // The root already ends in a slash, so no second one is added, and it has no ".." entry.
  EXPECT_EQ(chooser.ChosenFolder(), "/");
  EXPECT_NE(chooser.Subfolders().front(), "..");

  chooser.EnterDrive(root_ + "/unplugged");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "該当ファイルまたはディレクトリがありません。");
  EXPECT_EQ(messages_.shown[0].caption, "");
  EXPECT_EQ(chooser.ChosenFolder(), "/");  // nothing else changed
}

}  // namespace
}  // namespace rovo
