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

// Crafted books: every line a hit, more lines than a book holds, a line of
// megabytes. The hits stop at their limit and say so; the others are no
// books and are not translated at all.
TEST(ExternalSearch, CraftedBooksCostBoundedMemoryAndTime) {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  const std::string root = sandbox.root() + "/crafted";
  fs::create_directories(root + "/hits");
  fs::create_directories(root + "/huge");
  WriteBook(root + "/hits/every-line.vka", std::vector<std::string>(5000, "[3F0"), 2);
  WriteBook(root + "/hits/more.vka", {"[3F0"}, 2);
  WriteBook(root + "/huge/too-many-lines.vka", std::vector<std::string>(2 * 9999 + 1, "A"), 2);
  WriteBook(root + "/huge/long-line.vka", {std::string(1 << 20, 'A') + "[3F0"}, 2);
  ExternalSearch search(options);

  SearchReport report = search.Run({root + "/hits"}, u"こーえん");
  EXPECT_EQ(report.hits.size(), kMostHits);
  EXPECT_EQ(report.hits.back().path, root + "/hits/every-line.vka");
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0], kTooManyHitsText);

  report = search.Run({root + "/huge"}, u"こーえん");
  EXPECT_TRUE(report.hits.empty());
  EXPECT_EQ(report.books_searched, 0u);
  EXPECT_EQ(report.problems.size(), 2u);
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
