#include <gtest/gtest.h>

#include "platform/codec.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/window/find_editor.h"
#include "rovo/core/window/recent_file_list.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using Paths = std::vector<std::string>;

Paths Entries(RecentFileList& list) {
  Paths paths;
  for (int i = 0; i < kRecentFiles; ++i) paths.push_back(list.RecentFile(i));
  return paths;
}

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
    testing::Sandbox sandbox;
    RecentFileList list;
    ASSERT_TRUE(list.Open(OptionStore()));
    for (auto it = c.before.rbegin(); it != c.before.rend(); ++it) list.PushRecentFile(*it);
    list.PushRecentFile(c.path);
    EXPECT_EQ(Entries(list), c.after);
  }
}

TEST(RecentFileListTest, FirstEditorReadsTheStoreAndTheLastWritesItBack) {
  testing::Sandbox sandbox;
  OptionStore store;
  for (const char* path : {"/old3", "/old2", "/old1", "/old0"}) store.AddRecentFile(path);
  RecentFileList first, second;
  ASSERT_TRUE(first.Open(store));
  EXPECT_TRUE(first.created());
  EXPECT_EQ(Entries(first), (Paths{"/old0", "/old1", "/old2", "/old3"}));
  ASSERT_TRUE(second.Open(store));
  EXPECT_FALSE(second.created());
  second.PushRecentFile("/new");
  second.PushRecentFile("/old2");
  EXPECT_EQ(Entries(first), (Paths{"/old2", "/new", "/old0", "/old1"}));
  first.WriteBack(store);
  for (int i = 0; i < kRecentFiles; ++i) EXPECT_EQ(store.RecentFile(i), Entries(first)[i]) << i;
  EXPECT_FALSE(first.Close());
  EXPECT_TRUE(second.Close());
}

TEST(FindEditorTest, MatchesTitlesThatBeginWithTheDisplayNameAndContainThePath) {
  testing::Sandbox sandbox;
  platform::WindowBus bus;
  const std::string name = platform::Utf8ToSjis("ろーぼ");
  auto other = bus.Register(platform::Utf8ToSjis("メモ帳 ") + "/home/u/a.vka", "Other");
  auto empty = bus.Register("", "AfxFrameOrView42sd");
  auto editor = bus.Register(name + " [1:1] " + "/Home/U/a.VKA", "AfxFrameOrView42sd");
  struct Case {
    std::string path;
    bool found;
  };
  const Case cases[] = {
      {"/home/u/a.vka", true},
      {"/HOME/U/A.VKA", true},
      {"/home/u/b.vka", false},
      {"", true},
  };
  for (const Case& c : cases) {
    auto found = FindEditorWithFile(bus, c.path);
    EXPECT_EQ(found.has_value(), c.found) << c.path;
    if (found) {
      EXPECT_EQ(*found, editor->id()) << c.path;
    }
  }
  editor.reset();
  EXPECT_FALSE(FindEditorWithFile(bus, "/home/u/a.vka"));
}

TEST(FindEditorTest, UpperCaseLeavesTwoByteCharactersAlone) {
  // 0x82 0x61 is a full-width letter whose trail byte is an ASCII "a".
  EXPECT_EQ(SjisUpper("ab\x82\x61z"), "AB\x82\x61Z");
}

}  // namespace
}  // namespace rovo
