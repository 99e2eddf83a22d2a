// External file search over a folder of generated books: planted lines are
// found with page and line; links, loops, unreadable and foreign files do not
// stop it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companions/rovodic/core/external_search.h"
#include "companions/rovodic/core/tests/book_maker.h"
#include "rovo/core/settings/option_store.h"
#include "tests/support/sandbox.h"

namespace rovodic {
namespace {

namespace fs = std::filesystem;
using testing::WriteBook;

struct Library {
  Library() {
    root = sandbox.root() + "/books";
    fs::create_directories(root + "/old/deeper");
    fs::create_directories(root + "/new");
    // こーえん is [3F0; ことば is [T"U.
    std::vector<std::string> lines(50, "AB");
    lines[3] = "[T\"U [3F0";  // page 1, line 4
    lines[47] = "[3F0\"Q";    // page 3, line 4 with 22 lines a page
    WriteBook(root + "/old/a.vka", lines);
    WriteBook(root + "/old/deeper/b.VKA", {"KL", "[3F0"}, 2);  // page 1, line 2
    WriteBook(root + "/new/c.vka", {"[T\"U"});                 // no hit
    WriteBook(root + "/new/not-a-book.txt", {"[3F0"});         // not a .vka name
    std::ofstream(root + "/new/text.vka") << "こうえん\n";     // no VKA header
    fs::create_directory_symlink(root, root + "/new/loop");    // a link loop
    fs::create_symlink(root + "/gone.vka", root + "/new/dangling.vka");
    mkfifo((root + "/new/pipe.vka").c_str(), 0600);
  }
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  std::string root;
};

TEST(ExternalSearch, FindsPlantedLinesWithPageAndLineAndReportsWhatItCouldNotRead) {
  Library lib;
  ExternalSearch search(lib.options);
  SearchReport report = search.Run({lib.root}, u"こーえん");
  ASSERT_EQ(report.hits.size(), 3u);
  struct Expected {
    std::string file;
    int page, line;
    std::string kana;
  };
  const Expected expected[] = {
      {"/old/a.vka", 1, 4, "ことば　こーえん"},
      {"/old/a.vka", 3, 4, "こーえんで"},
      {"/old/deeper/b.VKA", 1, 2, "こーえん"},
  };
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(report.hits[i].path, lib.root + expected[i].file);
    EXPECT_EQ(report.hits[i].page, expected[i].page);
    EXPECT_EQ(report.hits[i].line, expected[i].line);
    EXPECT_EQ(report.hits[i].kana, expected[i].kana);
  }
  EXPECT_EQ(report.books_searched, 3u);
  // text.vka, dangling.vka and pipe.vka; each book once despite the loop.
  EXPECT_EQ(report.problems.size(), 3u);
  EXPECT_FALSE(report.cancelled);
}

TEST(ExternalSearch, KatakanaFindsHiraganaAndAnEmptyTextFindsNothing) {
  Library lib;
  ExternalSearch search(lib.options);
  EXPECT_EQ(search.Run({lib.root + "/old"}, u"コトバ").hits.size(), 1u);
  EXPECT_TRUE(search.Run({lib.root}, u"").hits.empty());
  EXPECT_TRUE(search.Run({lib.root + "/none"}, u"こーえん").hits.empty());
}

TEST(ExternalSearch, ProgressSeesEveryBookAndCanCancel) {
  Library lib;
  ExternalSearch search(lib.options);
  std::vector<std::pair<size_t, size_t>> seen;
  search.Run({lib.root}, u"こーえん", [&](size_t done, size_t total) {
    seen.push_back({done, total});
    return true;
  });
  ASSERT_EQ(seen.size(), 6u);  // every name ending in .vka
  EXPECT_EQ(seen.back(), (std::pair<size_t, size_t>{6, 6}));
  SearchReport stopped =
      search.Run({lib.root}, u"こーえん", [](size_t done, size_t) { return done < 1; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(stopped.books_searched, 1u);  // new/c.vka, the first in order
}

}  // namespace
}  // namespace rovodic
