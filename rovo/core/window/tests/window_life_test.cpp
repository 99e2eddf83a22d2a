// The close request's steps, closing all editors, the window list's lines,
// and the messages of the other programs as behaviour.
#include "rovo/core/window/window_life.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/process_paths.h"
#include "protocols/dictionary.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/window/window_messages.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

// Each step is pushed as a label, so a test compares the order of the steps as well as their
// presence. WindowCount is the exception: it answers without a label, so reading the count leaves
// no trace in the expected lists.
class RecordingClose : public CloseHost {
 public:
  bool save_answer = true;
  int windows = 1;
  std::vector<std::string> calls;

  // The label goes in before the answer comes back, so a refused save still shows "ask".
  bool QuerySave() override {
    calls.push_back("ask");
    return save_answer;
  }
  void DeleteShortTextWorkFile() override { calls.push_back("short texts"); }
  void RememberFileState() override { calls.push_back("remember"); }
  void StoreWindowRect() override { calls.push_back("rect"); }
  int WindowCount() override { return windows; }
  void CloseWindowTitled(const std::string& title) override { calls.push_back("close " + title); }
  void DeleteBufferFiles() override { calls.push_back("buffers"); }
  void WriteBackRecentFiles() override { calls.push_back("recent"); }
};

TEST(CloseRequest, StepsByFlagsAndWindowCount) {
  using Calls = std::vector<std::string>;
  const Calls bookkeeping = {"ask", "short texts", "remember", "rect"};
  // The last editor does the same bookkeeping and then four more steps. With three windows open
  // the list ends at "rect".
  Calls last_window = bookkeeping;
  for (const char* c : {"close 記号一覧", "close 無題 - RovoTalker", "buffers", "recent"}) {
    last_window.push_back(c);
  }
  // The flags are filled by position: the first marks a request from another editor, the second a
  // save question already answered. Reordering the members of CloseFlags would silently change
  // what these cases test.
  struct Case {
    CloseFlags flags;
    int windows;
    bool answer;
    bool closes;
    Calls calls;
  } cases[] = {
      {{}, 1, true, true, last_window},
      {{}, 3, true, true, bookkeeping},
      {{true}, 1, true, true, {"ask"}},  // asked by another editor
      {{}, 1, false, false, {"ask"}},    // cancelled: nothing else
      {{true}, 2, false, false, {"ask"}},
      // the end of a logout whose save question was answered: not asked again
      {{false, true}, 1, false, true, Calls(last_window.begin() + 1, last_window.end())},
  };
  for (const Case& c : cases) {
    // A new host for each case keeps the labels of one case out of the next. In the logout case
    // the answer is false and the close must still succeed, which can hold only if QuerySave is
    // not consulted.
    RecordingClose host;
    host.windows = c.windows;
    host.save_answer = c.answer;
    EXPECT_EQ(CloseRequest(host, c.flags), c.closes);
    EXPECT_EQ(host.calls, c.calls);
  }
}

// The window list stays as set, even after a close request is posted, so the calls depend only on
// the list and the own handle.
class RecordingCloseAll : public CloseAllHost {
 public:
  std::vector<ListedWindow> windows;
  uint32_t own = 0;
  std::vector<std::string> calls;

  std::vector<ListedWindow> ListAllWindows() override { return windows; }
  uint32_t OwnHandle() override { return own; }
  void PostCloseRequest(uint32_t handle) override {
    calls.push_back("post " + std::to_string(handle));
  }
  // The time limit is part of the label, so a changed limit fails the test too.
  void WaitUntilGone(uint32_t handle, int max_ms) override {
    calls.push_back("wait " + std::to_string(handle) + " " + std::to_string(max_ms));
  }
  void CloseSelf() override { calls.push_back("self"); }
};

TEST(CloseAll, AsksEveryOtherEditorInSlotOrderThenClosesItself) {
  RecordingCloseAll host;
  // The handles are out of numeric order and the own one stands in the middle. This tells list
  // order from handle order, and shows that the loop goes on past its own entry.
  host.windows = {{7, "/a.vka"}, {3, "/b.vka"}, {9, "/c.vka"}};
  host.own = 3;
  CloseAll(host);
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"post 7", "wait 7 2000", "post 9", "wait 9 2000", "self"}));
  RecordingCloseAll alone;
  alone.windows = {{5, "/a.vka"}};
  alone.own = 5;
  CloseAll(alone);
  EXPECT_EQ(alone.calls, std::vector<std::string>{"self"});
}

TEST(WindowList, LinesAreNumberedFromOneAndTheOwnEntryIsFound) {
  const std::vector<ListedWindow> windows = {{4, "/x/一.vka"}, {8, "/y.vka"}};
  EXPECT_EQ(WindowListLines(windows), (std::vector<std::string>{"001 /x/一.vka", "002 /y.vka"}));
  // The entry is an index from zero while the lines count from one: handle 8 has index 1 and the
  // line "002". A handle not in the list gives -1.
  EXPECT_EQ(OwnEntry(windows, 8), 1);
  EXPECT_EQ(OwnEntry(windows, 5), -1);
  std::vector<ListedWindow> many(120, ListedWindow{1, "p"});
  EXPECT_EQ(WindowListLines(many)[99], "100 p");
}

// Members are built in declaration order, so options_ must stay above document_, which is
// constructed from it.
class Messages : public ::testing::Test {
 protected:
  std::string Folder() { return BufferFolder(); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the next read. Opening it also empties the file, so each call replaces the previous hit.
  void WriteHitFile(const std::string& utf8_text) {
    std::ofstream(Folder() + protocols::dictionary::kHitFileName, std::ios::binary)
        << platform::Utf8ToSjis(utf8_text);
  }

  testing::Sandbox sandbox_;
  OptionStore options_;
  BrailleDocument document_{options_};
};

TEST_F(Messages, SymbolTypingSwitchesToRomajiAndBack) {
  for (int method : {0, 1, 2, 3}) {
    SymbolTyping typing;
    document_.SetInputMethod(method);
    typing.Start(document_);
    EXPECT_EQ(document_.InputMethod(), 2);
    // If the second start saved the method again, it would save 2, and the end would not bring
    // back 0, 1 or 3.
    typing.Start(document_);  // a second start keeps the first method
    EXPECT_TRUE(typing.End(document_));
    EXPECT_EQ(document_.InputMethod(), method);
    EXPECT_FALSE(typing.End(document_));  // an end without a start changes nothing
    EXPECT_EQ(document_.InputMethod(), method);
  }
}

TEST(PostedKeys, CharactersOfTheJapaneseLayout) {
  const std::pair<unsigned, char> keys[] = {
      {0xC0, '@'}, {0xBE, '.'}, {0x31, '1'}, {0x36, '6'},  {0x41, 'a'}, {0x5A, 'z'},
      {0xBA, ':'}, {0xBB, ';'}, {0xDE, '^'}, {0xE2, '\\'}, {0xBD, '-'}, {0x20, ' '},
  };
  for (const auto& [vk, c] : keys) EXPECT_EQ(JapaneseLayoutCharacter(vk), c) << vk;
  for (unsigned vk : {0x10u, 0x70u, 0x0Du, 0x25u}) EXPECT_FALSE(JapaneseLayoutCharacter(vk)) << vk;
}

TEST_F(Messages, InputSupportGetsTheCopyStringAndTheLastDeletedLine) {
  EXPECT_FALSE(CopyStringForInputSupport(document_));
  document_.SetCurrentCopyString("ABC");
  EXPECT_EQ(CopyStringForInputSupport(document_), "ABC");

  DeleteBuffer buffer(Folder());
  EXPECT_FALSE(PopDeletedLineForInputSupport(buffer));
  // Taking from a group returns its first line and removes the whole group: after "M1" comes "L1",
  // and no group is left, so "L2" is never handed out.
  buffer.PushLineGroup({"L1", "L2"});
  buffer.PushLineGroup({"M1"});
  EXPECT_EQ(PopDeletedLineForInputSupport(buffer), "M1");
  EXPECT_EQ(PopDeletedLineForInputSupport(buffer), "L1");
  EXPECT_EQ(buffer.GroupCount(), 0);
}

TEST_F(Messages, SearchHitsFromTheDictionaryTool) {
  EXPECT_FALSE(ReadSearchHit(Folder()));  // no file
  WriteHitFile("[検索ヒット行情報]\r\nファイル名=/本/点字.vka\r\nページ=3\r\n行=5\r\n");
  auto hit = ReadSearchHit(Folder());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->path, "/本/点字.vka");
  EXPECT_EQ(hit->page, 3);
  EXPECT_EQ(hit->line, 5);

  WriteHitFile("[検索ヒット行情報]\r\nファイル名=/a.vka\r\n");  // page and line default to 0
  hit = ReadSearchHit(Folder());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->page, 0);
  // A negative or non-numeric value counts as 0 and does not void the hit.
  WriteHitFile("[検索ヒット行情報]\r\nファイル名=/a.vka\r\nページ=-4\r\n行=x\r\n");
  hit = ReadSearchHit(Folder());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->page, 0);
  EXPECT_EQ(hit->line, 0);
  // Without the expected section heading there is no hit, even when a path and a page are given.
  for (const char* damaged :
       {"", "\x01\x02garbage", "[other]\r\nファイル名=/a.vka\r\nページ=2\r\n"}) {
    WriteHitFile(damaged);
    EXPECT_FALSE(ReadSearchHit(Folder())) << damaged;
  }
}

TEST_F(Messages, PagesOfABook) {
  const std::string book = sandbox_.File("b.vka");
  // The layout digits start at byte 504 of the header line, and the body lines follow it. The
  // stream closes when the lambda returns, before the book is read.
  auto write = [&](const std::string& header_layout, int lines) {
    std::ofstream out(book, std::ios::binary);
    out << std::string(504, ' ') << header_layout << "\r\n";
    for (int i = 0; i < lines; ++i) out << "AB\r\n";
  };
  // An empty book has 0 pages, which differs from no result. Pages round up: 25 lines fill one
  // page and the 26th starts a second.
  write("00003225", 0);
  EXPECT_EQ(PagesInBook(book), 0u);
  write("00003225", 25);
  EXPECT_EQ(PagesInBook(book), 1u);
  write("00003225", 26);
  EXPECT_EQ(PagesInBook(book), 2u);
  // The final "25" is intact here, yet the damaged digits before it are enough to give no result.
  write("0000xx25", 26);
  EXPECT_FALSE(PagesInBook(book));
  EXPECT_FALSE(PagesInBook(sandbox_.File("missing.vka")));
}

}  // namespace
}  // namespace rovo
