/*
 * Checks the shared list of recent files and the search for an editor window by its title. Several
 * list objects in one process play the part of several editors, all working on the same shared
 * area. The search tests register windows with made-up titles on a bus and compare the id found
 * with the one expected. A sandbox is set up at the start of each test or case, before any list or
 * bus is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/codec.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/window/find_editor.h"
#include "rovo/core/window/recent_file_list.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using Paths = std::vector<std::string>;

// Reads all four entries, with empty strings after the end of the list, so a comparison also
// checks its length.
Paths Entries(RecentFileList& list) {
  Paths paths;
  for (int i = 0; i < kRecentFiles; ++i) paths.push_back(list.RecentFile(i));
  return paths;
}

// Covers a path that is new, one that is already listed at the front, middle or end, and an empty
// list. Pushing "c" onto a, b, c, d gives c, a, b, d: the old "c" is skipped, so nothing falls off
// the end.
TEST(RecentFileListTest, PushMovesThePathToTheFront) {
  struct Case {
    const char* name;
    Paths before;
    std::string path;
    Paths after;
  };
  const Case cases[] = {
      {"into empty", {}, "a", {"a", "", "", ""}},
      {"new path", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
      {"entry 2 moves up", {"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
      {"already first", {"a", "b"}, "a", {"a", "b", "", ""}},
      {"last entry", {"a", "b", "c", "d"}, "d", {"d", "a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the list, so it is destroyed after it.
    testing::Sandbox sandbox;
    RecentFileList list;
    ASSERT_TRUE(list.Open(OptionStore()));
    // Pushed from last to first, because each push goes to the front; before[0] thus ends as entry
    // 0.
    for (auto it = c.before.rbegin(); it != c.before.rend(); ++it) list.PushRecentFile(*it);
    list.PushRecentFile(c.path);
    EXPECT_EQ(Entries(list), c.after);
  }
}

TEST(RecentFileListTest, FirstEditorReadsTheStoreAndTheLastWritesItBack) {
  testing::Sandbox sandbox;
  OptionStore store;
  // The path added last becomes the store's entry 0.
  for (const char* path : {"/old3", "/old2", "/old1", "/old0"}) store.AddRecentFile(path);
  RecentFileList first, second;
  ASSERT_TRUE(first.Open(store));
  EXPECT_TRUE(first.created());
  EXPECT_EQ(Entries(first), (Paths{"/old0", "/old1", "/old2", "/old3"}));
  ASSERT_TRUE(second.Open(store));
  EXPECT_FALSE(second.created());
  second.PushRecentFile("/new");
  second.PushRecentFile("/old2");
  // "/new" pushes "/old3" off the end; "/old2" then moves to the front from entry 3. The first
  // list sees both changes made through the second.
  EXPECT_EQ(Entries(first), (Paths{"/old2", "/new", "/old0", "/old1"}));
  first.WriteBack(store);
  for (int i = 0; i < kRecentFiles; ++i) EXPECT_EQ(store.RecentFile(i), Entries(first)[i]) << i;
  // The second list still has the area open, so the first close does not remove it.
  EXPECT_FALSE(first.Close());
  EXPECT_TRUE(second.Close());
}

// The decoys come before the right window in registration order: one has the right path but
// another program's name, one has no title, and one has a longer path with the same ending.
TEST(FindEditorTest, FindsTheEditorWhoseTitleEndsWithThePath) {
  testing::Sandbox sandbox;
  platform::WindowBus bus;
  const std::string name = platform::Utf8ToSjis("ろーぼ V1.04－");
  auto other = bus.Register(platform::Utf8ToSjis("メモ帳 ") + "/home/u/a.vka", "Other");
  auto empty = bus.Register("", "AfxFrameOrView42sd");
  // Ends with "/home/u/a.vka" too, but the character before that is the "t" of "/mnt", not a blank
  // or "*", so it is no match for the shorter path.
  auto elsewhere = bus.Register(name + "  1P *" + "/mnt/home/u/a.vka", "AfxFrameOrView42sd");
  auto editor = bus.Register(name + "  1P  " + "/home/u/a.vka", "AfxFrameOrView42sd");
  struct Case {
    std::string path;
    std::optional<platform::WindowId> found;
  };
  const Case cases[] = {
      {"/home/u/a.vka", editor->id()}, {"/mnt/home/u/a.vka", elsewhere->id()},
      {"/u/a.vka", std::nullopt},       // only a tail of another path
      {"/HOME/U/A.VKA", std::nullopt},  // another file on a case-sensitive disk
      {"/home/u/b.vka", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindEditorWithFile(bus, c.path), c.found) << c.path;
  // Releasing the registration takes the window off the bus, and the remaining titles must not
  // match in its place.
  editor.reset();
  EXPECT_FALSE(FindEditorWithFile(bus, "/home/u/a.vka"));
}

// The title carries the path through the linked folder. That spelling matches as text; the other
// three match because they name the same file on disk.
TEST(FindEditorTest, OneBookUnderTwoNamesIsFoundUnderEither) {
  testing::Sandbox sandbox;
  namespace fs = std::filesystem;
  fs::create_directory(sandbox.File("real"));
  std::ofstream(sandbox.File("real/a.vka")) << "book";
  fs::create_directory_symlink(sandbox.File("real"), sandbox.File("linked"));
  fs::create_hard_link(sandbox.File("real/a.vka"), sandbox.File("hard.vka"));
  // This file really exists, so its refusal below comes from comparing the files, not from a
  // missing path.
  std::ofstream(sandbox.File("real/b.vka")) << "another book";
  platform::WindowBus bus;
  const std::string name = platform::Utf8ToSjis("ろーぼ V1.04－");
  auto editor = bus.Register(name + "  1P  " + sandbox.File("linked/a.vka"), "AfxFrameOrView42sd");
  for (const std::string& path : {sandbox.File("real/a.vka"), sandbox.File("linked/a.vka"),
                                  sandbox.File("hard.vka"), sandbox.File("real/../real/a.vka")}) {
    EXPECT_EQ(FindEditorWithFile(bus, path), editor->id()) << path;
  }
  EXPECT_FALSE(FindEditorWithFile(bus, sandbox.File("real/b.vka")));
}

}  // namespace
}  // namespace rovo
