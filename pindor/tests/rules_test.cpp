/*
 * Checks the rules behind the dialog without opening one: matching names against masks, packing
 * several names into one text field, deciding what OK does with that field, and listing a folder.
 * The first three work on plain strings, while the listing test builds a real folder and removes
 * it at the end. The OK cases rest on the other rules, as they use the same masks and the same
 * quoted name lists.
 */
#include "pindor/rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pindor/listing.h"

namespace pindor {
namespace {

// A mask has to cover the whole name, case aside, and one fitting mask of a list is enough. A
// question mark stands for one character, not one byte: 本 takes three bytes in UTF-8. The mask *.*
// also fits names without a dot, while an empty mask list fits nothing.
TEST(MaskMatches, WildcardsCaseAndMaskLists) {
  struct Case {
    const char* masks;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.VKA", "book.vka", true},
      {"*.VKA", "book.vka.bak", false},
      {"*.QPN;*.TDF", "short.tdf", true},
      {"*.QPN; *.TDF", "short.TDF", true},
      {"*.QPN;*.TDF", "short.txt", false},
      {"*.*", "README", true},
      {"ROVODIC*.EXE", "rovodic2.exe", true},
      {"a?c.txt", "abc.txt", true},
      {"a?c.txt", "ac.txt", false},
      {"点字?.vka", "点字本.vka", true},
      {"", "anything", false},
      {"*", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskMatches(c.masks, c.name), c.matches) << c.masks << " / " << c.name;
  }
}

// A blank or a comma inside a name brings on the quotes; without them /d/x,y.vka would be split in
// two. Empty text gives no items, not one empty item.
TEST(CommaText, QuotesGroupNamesWithBlanksAndSurviveARoundTrip) {
  std::vector<std::string> items{"/d/a.vka", "/d/my book.vka", "/d/x,y.vka"};
  std::string text = JoinCommaText(items);
  EXPECT_EQ(text, "/d/a.vka,\"/d/my book.vka\",\"/d/x,y.vka\"");
  EXPECT_EQ(SplitCommaText(text), items);
  EXPECT_EQ(SplitCommaText("one"), std::vector<std::string>{"one"});
  EXPECT_TRUE(SplitCommaText("").empty());
}

TEST(DecideOk, EmptyFieldMaskOrFiles) {
  EXPECT_EQ(DecideOk("", "/home/u").outcome, OkOutcome::kAskForFile);
  for (const char* mask : {"*.txt", "a?.vka", "*.vka;*.txt", "data/", "x:y", "a<b"}) {
    EXPECT_EQ(DecideOk(mask, "/home/u").outcome, OkOutcome::kUseAsMask) << mask;
  }
  // A quoted name after the first no longer looks like a mask.
  OkDecision two = DecideOk("/d/a.vka,\"/d/b c.vka\"", "/d/");
  // This must hold before the folder and files are looked at, as they belong to an accepted
  // choice.
  ASSERT_EQ(two.outcome, OkOutcome::kAccept);
  EXPECT_EQ(two.folder, "/d");
  EXPECT_EQ(two.files, (std::vector<std::string>{"/d/a.vka", "/d/b c.vka"}));
}

// The trailing slash of the current folder is dropped, except for the root, where it is the whole
// path; x.vka there gives /x.vka without a doubled slash.
TEST(DecideOk, TypedNamesLieInTheCurrentFolderAndTheRootStaysUsable) {
  OkDecision typed = DecideOk("new", "/home/u/VkaData/");
  EXPECT_EQ(typed.folder, "/home/u/VkaData");
  EXPECT_EQ(typed.files, std::vector<std::string>{"/home/u/VkaData/new"});
  OkDecision root = DecideOk("x.vka", "/");
  ASSERT_EQ(root.outcome, OkOutcome::kAccept);
  EXPECT_EQ(root.folder, "/");
  EXPECT_EQ(root.files, std::vector<std::string>{"/x.vka"});
  EXPECT_EQ(DecideOk("x.vka", "").outcome, OkOutcome::kAskForFile);
}

TEST(ListFolder, FoldersAlwaysFilesByMaskHiddenLeftOut) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("pindor-list-" + std::to_string(getpid()));
  fs::create_directories(dir / "sub");
  fs::create_directories(dir / ".hidden_dir");
  for (const char* name : {"b.VKA", "a.vka", "c.txt", ".secret.vka", "d.vka~"}) {
    std::ofstream(dir / name) << "x";
  }
  std::vector<ListedEntry> entries = ListFolder(dir.string(), "*.vka");
  std::vector<std::string> names;
  for (const ListedEntry& e : entries) names.push_back(e.name);
  // b.VKA was created before a.vka, so this order comes from ListFolder. The name d.vka~ fails the
  // mask by its last character, and .secret.vka fits it but is hidden.
  EXPECT_EQ(names, (std::vector<std::string>{"sub", "a.vka", "b.VKA"}));
  EXPECT_TRUE(entries[0].is_folder);
  EXPECT_EQ(entries[1].size, 1u);
  EXPECT_TRUE(ListFolder((dir / "missing").string(), "*.*").empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pindor
