/*
 * Checks the path functions against a table of whole paths and the fixed names against one sample
 * program path. The first two tests need no set-up, while the names test fills the process-wide
 * program path first.
 */
#include "rovo/core/settings/program_paths.h"

#include <gtest/gtest.h>

#include "platform/process_paths.h"

namespace rovo {
namespace {

TEST(PathFunctions, SplitPathsAsTheFileCommandsExpect) {
  struct Case {
    std::string path;
    std::string with_bak, folder, folder_sep, name, extension;
  } cases[] = {
      {"/home/u/本.vka", "/home/u/本.bak", "/home/u", "/home/u/", "本.vka", ".vka"},
      {"/home/u/a.b.vka", "/home/u/a.b.bak", "/home/u", "/home/u/", "a.b.vka", ".vka"},
      {"/home/u/noext", "/home/u/noext.bak", "/home/u", "/home/u/", "noext", ""},
      {"/book.vka", "/book.bak", "/", "/", "book.vka", ".vka"},
      {"book.vka", "book.bak", ".", "", "book.vka", ".vka"},    // relative stays relative
      {"/home/u/", "/home/u/", "/home/u", "/home/u/", "", ""},  // no file name: unchanged
  };
  // The same input goes through six functions, so a change to the shared splitting shows up here,
  // and the trace names the path that failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ReplaceExtension(c.path, ".bak"), c.with_bak);
    EXPECT_EQ(FolderOf(c.path), c.folder);
    EXPECT_EQ(FolderWithSeparator(c.path), c.folder_sep);
    EXPECT_EQ(FileNameOf(c.path), c.name);
    EXPECT_EQ(ExtensionOf(c.path), c.extension);
    EXPECT_EQ(DriveOf(c.path), "");
  }
}

TEST(PathFunctions, AbsolutePathFoldsDotsWithoutTouchingTheDisk) {
  EXPECT_EQ(AbsolutePath("/usr/bin/../share/rovo/./help"), "/usr/share/rovo/help");
  // A ".." with nothing left to remove is dropped, so the result stays at the root.
  EXPECT_EQ(AbsolutePath("/.."), "/");
  EXPECT_EQ(AbsolutePath("x")[0], '/');
}

TEST(FixedNames, DerivedFromTheProgramFolder) {
  // HelpFolder reads the stored program folder, so this call has to precede it.
  InitProgramPaths("/opt/rovo/bin/rovo");
  EXPECT_EQ(ProgramFolder(), "/opt/rovo/bin/");
  EXPECT_EQ(TitleStem(), "ろーぼ V1.04");
  EXPECT_EQ(HelpFolder(), "/opt/rovo/share/rovo/help/");
  EXPECT_EQ(InputSupportWordFile(), platform::ConfigFolder() + "Rovo.wrd");
  EXPECT_EQ(DefaultDataFolder().substr(DefaultDataFolder().size() - 9), "/VkaData/");
}

}  // namespace
}  // namespace rovo
