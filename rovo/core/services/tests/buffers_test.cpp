/*
 * Drives the copy, undo and delete buffers through their public calls inside a sandbox and checks
 * both what they return and what their files hold. Several tests go round the buffer object: they
 * write its file directly, read it with platform::ProfileFile, or use a second object or process.
 * The buffers must therefore take their state from the file on each call. Expected file texts are
 * written in UTF-8 here and converted, because the files themselves are Shift-JIS.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/codec.h"
#include "platform/profile_file.h"
#include "rovo/core/services/copy_buffer.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/services/undo_buffer.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using Lines = std::vector<std::string>;

class BufferTest : public ::testing::Test {
 protected:
  // Reads the whole file as UTF-8. A file that cannot be opened gives empty text, which is how
  // DeletingBuffersRemovesTheirFiles sees that it is gone.
  std::string FileText(const char* name) {
    std::ifstream in(folder_ + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return platform::SjisToUtf8(s.str());
  }
  // Declared before folder_ because members are initialised in this order: BufferFolder() must be
  // asked only once the sandbox exists.
  testing::Sandbox sandbox_;
  std::string folder_ = BufferFolder();
};

TEST_F(BufferTest, CopyBufferStoresEqualStringsOnce) {
  CopyBuffer buffer;
  EXPECT_EQ(buffer.AddCopyString("AB"), 0);
  EXPECT_EQ(buffer.AddCopyString("CD"), 1);
  // Adding a known string returns its old index and makes it current again, so Index() is 0 below
  // although "CD" came later.
  EXPECT_EQ(buffer.AddCopyString("AB"), 0);
  EXPECT_EQ(buffer.Count(), 2);
  EXPECT_EQ(buffer.Index(), 0);
  EXPECT_EQ(buffer.CurrentString(), "AB");
  // The order of the keys is checked too: CopyBufIdx and Count are updated where they first
  // appeared, so entry 1 follows them. The second section maps each string to its index.
  EXPECT_EQ(FileText(kCopyBufferFile),
            "[複写文字列]\r\n0=AB\r\nCopyBufIdx=0\r\nCount=2\r\n1=CD\r\n"
            "[重複検査]\r\nAB=0\r\nCD=1\r\n");
}

TEST_F(BufferTest, CopyStringsThatAreNoPlainKeyAreStillFoundAgain) {
  // The strings serve as keys in the file's second section, where "=", ";", "[" and outer blanks
  // have meanings of their own. " A", "A ", "A" and "a" must stay four entries, and "%41" must not
  // be mixed up with "A" or "41".
  const std::string strings[] = {"",   "=",   "A=B", ";A", "[A]", " A",
                                 "A ", "%41", "A",   "41", "a",   std::string("\xDE\xDF")};
  CopyBuffer buffer;
  for (const std::string& s : strings) buffer.AddCopyString(s);
  ASSERT_EQ(buffer.Count(), static_cast<int>(std::size(strings)));
  for (size_t i = 0; i < std::size(strings); ++i) {
    SCOPED_TRACE("\"" + strings[i] + "\"");
    // Each string must be found at its first index; a key that was mangled or merged with another
    // would return a different index or raise the count checked below.
    EXPECT_EQ(buffer.AddCopyString(strings[i]), static_cast<int>(i));
  }
  EXPECT_EQ(buffer.Count(), static_cast<int>(std::size(strings)));
}

TEST_F(BufferTest, CopyIndexWrapsAround) {
  struct Case {
    int start;
    bool next;
    int expected;
  };
  // With three entries, stepping back from 0 gives 2 and stepping on from 2 gives 0; the other two
  // cases are plain steps.
  const Case cases[] = {{0, false, 2}, {2, true, 0}, {1, true, 2}, {1, false, 0}};
  CopyBuffer buffer;
  for (const char* s : {"A", "B", "C"}) buffer.AddCopyString(s);
  for (const Case& c : cases) {
    buffer.SetIndex(c.start);
    EXPECT_EQ(c.next ? buffer.Next() : buffer.Previous(), c.expected)
        << c.start << (c.next ? " next" : " previous");
    EXPECT_EQ(buffer.Index(), c.expected);
  }
}

TEST_F(BufferTest, EmptyCopyBufferGetsOneEmptyEntry) {
  CopyBuffer buffer;
  EXPECT_TRUE(buffer.IsEmpty());
  // With no entries there is nothing to wrap around to, and the answer must still be 0.
  EXPECT_EQ(buffer.Previous(), 0);
  buffer.EnsureFirstEntry();
  // The second call must find the entry made by the first and add nothing.
  buffer.EnsureFirstEntry();
  EXPECT_EQ(buffer.Count(), 1);
  EXPECT_EQ(buffer.Entry(0), "");
}

TEST_F(BufferTest, CopyStringsLoseEndBlanksAndLongTails) {
  CopyBuffer buffer;
  buffer.AddCopyString("  AB ");
  EXPECT_EQ(buffer.CurrentString(), "AB");
  // 300 characters go in and the first 255 come back.
  buffer.AddCopyString(std::string(300, 'X'));
  EXPECT_EQ(buffer.CurrentString(), std::string(255, 'X'));
}

TEST_F(BufferTest, ReplaceIndexesAreSharedThroughTheFile) {
  // Both objects exist before anything is written, so `other` can learn of the indexes only by
  // reading the file after `one` has stored them.
  CopyBuffer one, other;
  one.SetStringToReplaceIndex(one.AddCopyString("OLD"));
  one.SetReplacementIndex(one.AddCopyString("NEW"));
  EXPECT_EQ(other.StringToReplace(), "OLD");
  EXPECT_EQ(other.Replacement(), "NEW");
  // Adding a string also makes it the current one, and "NEW" was added last.
  EXPECT_EQ(other.CurrentString(), "NEW");
}

TEST_F(BufferTest, UndoBufferIsAStackThatKeepsBlanksAndQuotes) {
  UndoBuffer buffer;
  buffer.PushUndo("  A ", kUndoBackspace);
  // These cells begin and end with a quote. A profile reader strips one outer pair, so they
  // survive only if the file wraps them in another pair.
  buffer.PushUndo("\"B\" C\"", kUndoDelete);
  // Every editor process reads it as the plain profile file it is.
  platform::ProfileFile file(folder_ + kUndoBufferFile);
  const std::string cells = platform::Utf8ToSjis("削除文字列");
  const std::string types = platform::Utf8ToSjis("削除タイプ");
  EXPECT_EQ(file.ReadInt(cells, "Count"), 2);
  EXPECT_EQ(file.ReadStrings(cells, {"0", "1"}), (Lines{"  A ", "\"B\" C\""}));
  EXPECT_EQ(file.ReadStrings(types, {"0", "1"}), (Lines{"BS", "DEL"}));
  auto second = buffer.PopUndo();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->cells, "\"B\" C\"");
  EXPECT_EQ(second->type, "DEL");
  auto first = buffer.PopUndo();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cells, "  A ");
  EXPECT_EQ(first->type, "BS");
  // Popping an empty stack gives nothing and leaves the count at 0.
  EXPECT_FALSE(buffer.PopUndo());
  EXPECT_EQ(buffer.Count(), 0);
}

// An undo file another process wrote through a plain profile writer is
// popped, and the stack grows on past the room its file first keeps.
TEST_F(BufferTest, UndoBufferTakesPlainFilesAndGrowsWithoutLimit) {
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // before the buffer looks at it.
  std::ofstream(folder_ + kUndoBufferFile, std::ios::binary) << platform::Utf8ToSjis(
      "[削除文字列]\r\nCount=2\r\n0=\" A\"\r\n1=BC\r\n"
      "[削除タイプ]\r\n0=DEL\r\n1=BS\r\n");
  UndoBuffer buffer;
  EXPECT_EQ(buffer.Count(), 2);
  auto top = buffer.PopUndo();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->cells, "BC");
  EXPECT_EQ(top->type, "BS");
  // One entry is left from the plain file, so these take the keys 1 to 70: the last push, i = 69,
  // is found under "70" with the type DEL. 71 entries also outgrow the 16 slots a small file
  // starts with.
  for (int i = 0; i < 70; ++i)
    buffer.PushUndo(std::to_string(i), i % 2 ? kUndoDelete : kUndoBackspace);
  EXPECT_EQ(buffer.Count(), 71);
  platform::ProfileFile file(folder_ + kUndoBufferFile);
  EXPECT_EQ(file.ReadString(platform::Utf8ToSjis("削除文字列"), "70"), "69");
  EXPECT_EQ(file.ReadString(platform::Utf8ToSjis("削除タイプ"), "70"), "DEL");
  for (int i = 70; i-- > 0;) {
    auto entry = buffer.PopUndo();
    ASSERT_TRUE(entry) << i;
    EXPECT_EQ(entry->cells, std::to_string(i));
    EXPECT_EQ(entry->type, i % 2 ? "DEL" : "BS");
  }
  // The entry from the plain file must have survived each rewrite that made more room, with its
  // leading blank.
  top = buffer.PopUndo();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->cells, " A");
  EXPECT_EQ(top->type, "DEL");
  EXPECT_TRUE(buffer.IsEmpty());
}

TEST_F(BufferTest, DeleteBufferGivesGroupsBackLastFirst) {
  DeleteBuffer buffer;
  buffer.PushLineGroup({" A"});
  buffer.PushLineGroup({"B1", "B2 ", "B3"});
  buffer.PushLineGroup({"C"});
  EXPECT_EQ(buffer.LineCount(), 5);
  EXPECT_EQ(buffer.GroupCount(), 3);
  EXPECT_EQ(buffer.PopLineGroup(), Lines{"C"});
  EXPECT_EQ(buffer.PopLineGroup(), (Lines{"B1", "B2 ", "B3"}));
  // This push reuses the place of the group just popped; the older group " A" below it must stay
  // untouched.
  buffer.PushLineGroup({"D"});
  EXPECT_EQ(buffer.PopLineGroup(), Lines{"D"});
  EXPECT_EQ(buffer.PopLineGroup(), Lines{" A"});
  EXPECT_FALSE(buffer.PopLineGroup());
  EXPECT_EQ(buffer.LineCount(), 0);
  EXPECT_EQ(buffer.GroupCount(), 0);
  // Many groups outgrow the room the file first keeps for their sizes.
  for (int g = 0; g < 70; ++g) buffer.PushLineGroup(Lines(g % 3, std::to_string(g)));
  EXPECT_EQ(buffer.GroupCount(), 70);
  // Every third group has no lines. It still counts as a group and must come back as an empty
  // list, which is not equal to the "nothing" of an empty stack.
  for (int g = 70; g-- > 0;) EXPECT_EQ(buffer.PopLineGroup(), Lines(g % 3, std::to_string(g)));
  EXPECT_TRUE(buffer.IsEmpty());
}

// Every editor process reads the buffer as the profile file it is; a pop
// lowers the counts only, the lines stay until a push writes over them.
TEST_F(BufferTest, TheDeleteBufferIsAPlainProfileFile) {
  DeleteBuffer buffer;
  buffer.PushLineGroup({"A", " B "});
  buffer.PushLineGroup({"C"});
  buffer.PopLineGroup();
  platform::ProfileFile file(folder_ + kDeleteBufferFile);
  const std::string lines = platform::Utf8ToSjis("削除行頁");
  const std::string groups = platform::Utf8ToSjis("削除行頁数");
  EXPECT_EQ(file.ReadInt(lines, "Count"), 2);
  // "C" is still readable under key 2 although the count is 2: only the counts say which lines
  // belong to the stack.
  EXPECT_EQ(file.ReadStrings(lines, {"0", "1", "2"}), (Lines{"A", " B ", "C"}));
  EXPECT_EQ(file.ReadInt(groups, "Count"), 1);
  EXPECT_EQ(file.ReadInt(groups, "0"), 2);
  // And a group another process wrote through a plain profile writer is popped.
  file.WriteStrings(lines, {{"2", "\"D\""}, {"Count", "3"}});
  file.WriteStrings(groups, {{"1", "1"}, {"Count", "2"}});
  EXPECT_EQ(buffer.PopLineGroup(), Lines{"D"});
  EXPECT_EQ(buffer.PopLineGroup(), (Lines{"A", " B "}));
}

// A push or pop killed at any moment leaves the buffer as it was before or
// after it, and the next push and pop work.
TEST_F(BufferTest, AKilledWriterLeavesTheDeleteBufferWhole) {
  // A group this large keeps the child writing for long enough that a kill can land in the middle
  // of a push.
  Lines big;
  for (int i = 0; i < 3000; ++i) big.push_back("L" + std::to_string(i));
  DeleteBuffer buffer;
  buffer.PushLineGroup({"A"});
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    pid_t child = fork();
    if (child == 0) {
      // The child never leaves this loop, so it cannot return into the test runner; only the kill
      // ends it.
      for (;;) {
        buffer.PushLineGroup(big);
        buffer.PopLineGroup();
      }
    }
    // The delay varies by round so that the kill lands at different points: 1000, 8919, 16838,
    // then 4757 microseconds, and always below 21000.
    usleep(static_cast<useconds_t>(1000 + (round * 7919) % 20000));
    kill(child, SIGKILL);
    // Waits until the child is really gone; otherwise it could still be changing the file while
    // the parent pops.
    waitpid(child, nullptr, 0);
    auto top = buffer.PopLineGroup();
    // Only two states are allowed: {"A"} with or without the big group on top. A partly written
    // group would have another size, skip this branch and fail the comparison with "A".
    if (top && top->size() == big.size()) {
      EXPECT_EQ(*top, big);
      top = buffer.PopLineGroup();
    }
    EXPECT_EQ(top, Lines{"A"});
    EXPECT_TRUE(buffer.IsEmpty());
    // Restores the state each round starts from, and shows that a push works after the kill.
    buffer.PushLineGroup({"A"});
  }
}

// The file is outside input and outlives the session: a crafted or damaged
// group is taken as absent, never as a reason to abort or to reserve memory.
TEST_F(BufferTest, CraftedDeleteBufferFilesGiveNoGroupAndNoCrash) {
  struct Case {
    const char* name;
    const char* lines;  // the line section's body
    const char* groups;
    std::optional<Lines> popped;
  };
  // The sound case shows that this form of file is readable at all, so the others fail for their
  // damage alone. 2000000000 still fits in an int, so reading the number does not reject it; it
  // has to be measured against the file.
  const Case cases[] = {
      {"sound", "0=\"A\"\r\nCount=1", "0=1\r\nCount=1", Lines{"A"}},
      {"negative line count", "0=\"A\"\r\nCount=-5", "0=1\r\nCount=1", std::nullopt},
      {"group larger than the lines", "0=\"A\"\r\nCount=1", "0=9\r\nCount=1", std::nullopt},
      {"negative group", "0=\"A\"\r\nCount=1", "0=-3\r\nCount=1", std::nullopt},
      {"huge counts", "0=\"A\"\r\nCount=2000000000", "0=2000000000\r\nCount=2000000000",
       std::nullopt},
      {"group without a size", "0=\"A\"\r\nCount=1", "Count=1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder_ + kDeleteBufferFile, std::ios::binary | std::ios::trunc)
        << platform::Utf8ToSjis(std::string("[削除行頁]\r\n") + c.lines + "\r\n[削除行頁数]\r\n" +
                                c.groups + "\r\n");
    DeleteBuffer buffer;
    EXPECT_EQ(buffer.PopLineGroup(), c.popped);
    // A file whose group was refused must still take a new push and give back exactly that group.
    buffer.PushLineGroup({"X", "Y"});
    EXPECT_EQ(buffer.PopLineGroup(), (Lines{"X", "Y"}));
  }
}

TEST_F(BufferTest, DeletingBuffersRemovesTheirFiles) {
  CopyBuffer copy;
  UndoBuffer undo;
  DeleteBuffer lines;
  copy.AddCopyString("A");
  undo.PushUndo("B", kUndoDelete);
  lines.PushLineGroup({"C"});
  DeleteBufferFiles();
  for (const char* name : {kCopyBufferFile, kUndoBufferFile, kDeleteBufferFile}) {
    EXPECT_TRUE(FileText(name).empty()) << name;
  }
  // The objects outlive their files and must report empty, not a count remembered from before.
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_TRUE(undo.IsEmpty());
  EXPECT_TRUE(lines.IsEmpty());
}

}  // namespace
}  // namespace rovo
