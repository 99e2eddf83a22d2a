/*
 * Checks the short-text store from its key sets through parsing and saving to recall by key. The
 * type setting picks 48 keys (TDF) or 73 (QPN), and loading fills just the keys of that set. A
 * saved file has 73 records for either type, in an order of its own that differs from the list the
 * windows show. The type therefore has to be set before a load, and the tests switch it at chosen
 * moments to show which step reads it.
 */
#include "rovo/core/shorttext/short_text_store.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using testing::Sandbox;
using testing::ScriptedMessages;

// Keys as written in tests: half-width katakana bytes.
const std::string kA = "\xB1 ";           // ｱ
const std::string kI = "\xB2 ";           // ｲ
const std::string kKa = "\xB6 ";          // ｶ
// A voiced kana uses the second byte for its mark where a plain one has a blank, so a key is two
// bytes in both cases.
const std::string kGa = "\xB6\xDE";       // ｶﾞ
const std::string kPa = "\xCA\xDF";       // ﾊﾟ
const std::string kLong = "\xB0 ";        // ｰ
const std::string kSemiVoiced = "\xDF ";  // ﾟ alone

// Binary mode keeps CR LF as stored, which the size and offset checks rely on.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct StoreTest : ::testing::Test {
  Sandbox sandbox;
  OptionStore options;
  ScriptedMessages messages;
  ShortTextStore store{options, messages, sandbox.root() + "/runtime/"};
};

// The 25 keys between 48 and 73 are the voiced and semi-voiced kana. Both sets start with the long
// vowel and end with the lone semi-voicing mark.
TEST_F(StoreTest, KeySetsFollowTheTypeSetting) {
  options.SetShortTextFileType(kShortTextTypeTdf);
  store.ResetKeys();
  ASSERT_EQ(store.size(), 48u);
  EXPECT_EQ(store.EntryAt(0)->key, kLong);
  EXPECT_EQ(store.EntryAt(47)->key, kSemiVoiced);

  options.SetShortTextFileType(kShortTextTypeQpn);
  store.ResetKeys();
  ASSERT_EQ(store.size(), 73u);
  // The voiced keys follow the row of their plain kana.
  EXPECT_EQ(store.EntryAt(6)->key, kKa);
  // List order: the long vowel is 0, the five vowels 1 to 5, the plain ka row 6 to 10, so its
  // voiced row starts at 11.
  EXPECT_EQ(store.EntryAt(11)->key, kGa);
  EXPECT_EQ(store.EntryAt(72)->key, kSemiVoiced);
  // Valid indexes end at size() - 1; beyond that the result is nullopt, not an error.
  EXPECT_FALSE(store.EntryAt(73).has_value());
  EXPECT_EQ(ShortTextFileOrder().size(), kShortTextRecords);
  // File order puts the 25 voiced keys first, at 0 to 24, and the plain ones from 25 on, so a list
  // index must not be used as a record number.
  EXPECT_EQ(ShortTextFileOrder()[0], kGa);
  EXPECT_EQ(ShortTextFileOrder()[24], "\xCE\xDF");
  EXPECT_EQ(ShortTextFileOrder()[25], kLong);
}

TEST_F(StoreTest, LoadingKeepsKnownRecordsAndDropsTheRest) {
  struct Case {
    const char* name;
    int type;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> expected;  // key, value
  };
  // Eight cells more than an entry's 32, so the cut shows.
  const std::string wide(40, 'A');
  const Case cases[] = {
      {"last record without CR LF", 1, kA + "ab\r\n" + kI + "cd", {{kA, "ab"}, {kI, ""}}},
      {"hyphen key fills the long vowel", 1, "- xy\r\n", {{kLong, "xy"}}},
      {"voiced key in a QPN store", 1, kGa + "G\r\n", {{kGa, "G"}, {kKa, ""}}},
      {"voiced key dropped in a TDF store", 0, kGa + "G\r\n" + kKa + "K\r\n", {{kKa, "K"}}},
      {"unknown key dropped", 1, "zzQ\r\n" + kA + "A\r\n", {{kA, "A"}}},
      {"bare LF ends a record, CR and NUL never enter",
       1,
       kA + "a\rb" + std::string(1, '\0') + "c\n" + kPa + "P\r\n",
       {{kA, "abc"}, {kPa, "P"}}},
      {"value cut at the entry width", 1, kA + wide + "\r\n", {{kA, wide.substr(0, 32)}}},
      {"one byte", 1, "\xB1", {{kA, ""}}},
      {"key then one stray byte", 1, kA + "x\r\nQ", {{kA, "x"}}},
  };
  for (const Case& c : cases) {
    options.SetShortTextFileType(c.type);
    // LoadBytes rebuilds the key set from the type and clears old values, with no ResetKeys()
    // before it. The case "one byte" depends on this: the case before left 32 cells in ｱ.
    store.LoadBytes(c.bytes);
    EXPECT_EQ(store.size(), c.type == 1 ? 73u : 48u) << c.name;
    for (const auto& [key, value] : c.expected) EXPECT_EQ(store.ValueOf(key), value) << c.name;
    if (c.type == 0) {
      // Asking for a key outside the set gives an empty value.
      EXPECT_EQ(store.ValueOf(kGa), "") << c.name;
    }
  }
}

TEST_F(StoreTest, SavingWritesAllRecordsInFileOrderAndTwiceTheSameBytes) {
  options.SetShortTextFileType(kShortTextTypeTdf);
  const std::string path = sandbox.File("old.tdf");
  store.OpenFile(path);
  store.SetValueAt(1, "AB");  // ｱ
  ASSERT_TRUE(store.SaveFile());
  const std::string first = ReadBytes(path);
  // 73 records of 4 bytes plus the two cells of "AB" make 294, although this store lists just 48
  // keys.
  EXPECT_EQ(first.size(), 73u * 4 + 2);
  // The 25 voiced records of a TDF store stay empty.
  EXPECT_EQ(first.substr(0, 8), kGa + "\r\n" + "\xB7\xDE\r\n");
  // Offset 100 is 25 empty voiced records of 4 bytes each, so the long vowel's record starts here.
  EXPECT_EQ(first.substr(100, 4), kLong + "\r\n");
  EXPECT_NE(first.find(kA + "AB\r\n"), std::string::npos);

  ShortTextStore again(options, messages, sandbox.root() + "/runtime/");
  again.OpenFile(path);
  ASSERT_TRUE(again.SaveFile());
  EXPECT_EQ(ReadBytes(path), first);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StoreTest, OpeningAMissingFileStartsEmptyAndKeepsThePath) {
  // Must be gone after OpenFile, even though there is no file to read.
  store.SetValueAt(0, "X");
  const std::string path = sandbox.File("none.qpn");
  store.OpenFile(path);
  EXPECT_EQ(store.FilePath(), path);
  EXPECT_EQ(store.size(), 73u);
  EXPECT_EQ(store.EntryAt(0)->value, "");
  EXPECT_TRUE(messages.shown.empty());
  // Opening creates nothing; the file first appears with a save.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StoreTest, FileErrorsShowTheMessageAndLeaveTheOldFileWhole) {
  const std::string path = sandbox.File("keep.qpn");
  store.OpenFile(path);
  store.SetValueAt(1, "OLD");
  ASSERT_TRUE(store.SaveFile());
  const std::string before = ReadBytes(path);

  // A folder that does not exist: nothing can be written.
  const std::string nowhere = sandbox.File("missing/x.qpn");
  // Changed in memory alone. The file at `path` must still hold "OLD" after the failed saves to
  // other places.
  store.SetValueAt(1, "NEW");
  EXPECT_FALSE(store.SaveFile(nowhere));
  ASSERT_EQ(messages.shown.size(), 1u);
  // rfind with position 0 tests for a prefix: the message opens with the path that failed.
  EXPECT_EQ(messages.shown[0].text.rfind(nowhere + "\n\r", 0), 0u);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);

  // A folder in the file's place cannot be replaced; it stays as it was.
  const std::string folder = sandbox.File("folder.qpn");
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(store.SaveFile(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(store.LoadFile(folder));
  // One message for the missing folder, then one each for the failed save and the failed load of
  // the directory.
  EXPECT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(StoreTest, TheWorkFileOfTheCurrentTypeIsRemoved) {
  const std::string folder = sandbox.root() + "/runtime/";
  std::ofstream(folder + kQpnWorkFile) << "x";
  std::ofstream(folder + kTdfWorkFile) << "x";
  options.SetShortTextFileType(kShortTextTypeQpn);
  store.RemoveTempFile();
  EXPECT_FALSE(std::filesystem::exists(folder + kQpnWorkFile));
  EXPECT_TRUE(std::filesystem::exists(folder + kTdfWorkFile));
}

TEST_F(StoreTest, RecallByKeyUsesTheKeySetOfTheTypeNow) {
  options.SetShortTextFileType(kShortTextTypeQpn);
  // Loaded once as QPN and not again: the loop changes the type alone, so the store still holds
  // "GGG" when the TDF case asks for it and gets nothing.
  store.LoadBytes(kA + "AAA\r\n" + kGa + "GGG\r\n" + "\xDE " + "VVV\r\n");
  struct Case {
    int type;
    std::string key;
    std::string value;
  } cases[] = {
      {1, "\xB1", "AAA"},
      {1, kA, "AAA"},
      {1, kGa, "GGG"},
      {1, "\xDE", "VVV"},
      {1, "A", ""},
      {1, "", ""},
      {1, "\xB1\xB1\xB1", ""},
      // With the type switched to TDF the voiced key is unknown.
      {0, kGa, ""},
  };
  // A one-byte key finds the entry stored with its padding blank ("\xB1" gives "AAA"); empty,
  // overlong and non-kana keys give an empty string.
  for (const Case& c : cases) {
    options.SetShortTextFileType(c.type);
    EXPECT_EQ(RecallByKey(store, options, c.key), c.value) << c.type << " " << c.key;
  }
}

}  // namespace
}  // namespace rovo
