// The search, replace and copy-string commands on a small book with a fake
// window: the string entry in the band, the questions and what the window
// is asked to show.
#include <gtest/gtest.h>

#include <algorithm>

#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/commands/run_command.h"
#include "rovo/core/commands/tests/fake_target.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/search/search_commands.h"
#include "rovo/core/search/string_entry.h"
#include "rovo/core/services/copy_buffer.h"

namespace rovo::search {
namespace {

using commands::testing::FakeTarget;
using rovo::testing::Caret;
using rovo::testing::DocumentFixture;
using rovo::testing::Lines;
using rovo::testing::Shape;

const Shape kPlain{8, 22, false, 20};

// A document with a fake window and the commands under test. The members are declared in the order
// they depend on each other: the context is built from the target, and the commands from the
// context.
struct Editor : DocumentFixture {
  Editor(const rovo::testing::Lines& lines, Caret caret) {
    Set(kPlain, lines, caret);
    document.SetInputMethod(0);
  }
  // A new object on each call still sees what the commands stored, because entries and indexes
  // live in the file.
  CopyBuffer Buffer() { return CopyBuffer(ctx.buffer_folder); }
  // Cells typed into the band as chords.
  void Type(const std::string& cells) {
    IndicatorRules none;
    // One insertion per cell, as in real typing. The result is ignored, so cells that would reach
    // the line width are silently left out.
    for (char cell : cells) InsertIntoEntry(document, none, {cell}, {cell});
  }
  void Enter() { search.EntryCommand(67); }
  // Compares the whole recorded text, so the number in "message 2" must match too.
  bool Called(const std::string& call) const {
    return std::count(target.calls.begin(), target.calls.end(), call) > 0;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(target.calls.begin(), target.calls.end(), call));
  }

  FakeTarget target;
  // The folder ends in "/" because CopyBuffer joins it to the file name as it stands.
  commands::CommandContext ctx{document, target, sandbox.root() + "/runtime/"};
  SearchCommands search{ctx};
};

TEST(SearchEntry, StartsFromTheOldestEntryAndEnterStoresTheString) {
  Editor e({"X", "YAB"}, {0, 0, 0});
  e.Buffer().AddCopyString("CD");
  e.search.EnterSearchString();
  EXPECT_EQ(e.target.entry_mode, screen::kSearchString);
  EXPECT_EQ(e.document.CurrentCopyString(), "");
  // Adding "CD" had made it the current entry; starting the search entry moves the index back to
  // the empty string at 0.
  EXPECT_EQ(e.Buffer().Index(), 0);
  e.Type("AB");
  e.Enter();
  EXPECT_EQ(e.target.entry_mode, 0);
  // The empty string, "CD" and "AB".
  EXPECT_EQ(e.Buffer().Count(), 3);
  EXPECT_EQ(e.Buffer().CurrentString(), "AB");
  EXPECT_EQ(e.Where(), (Caret{0, 0, 0})) << "the entry does not search";

  e.target.calls.clear();
  e.search.SearchForwardCommand();
  // "AB" begins at column 1 of the second line, "YAB".
  EXPECT_EQ(e.Where(), (Caret{1, 0, 1}));
  EXPECT_EQ(e.target.calls.front(), "message 2");
  EXPECT_TRUE(e.Called("screen"));
  // No further hit follows, so the caret must stay on the first one.
  e.search.SearchForwardCommand();
  EXPECT_EQ(e.target.calls.back(), "message 4");
  EXPECT_EQ(e.Where(), (Caret{1, 0, 1}));
  // Command 64 goes back to the saved place. Had the failed search saved nothing, the caret would
  // return to where the first search began, at the top.
  commands::RunCommand(64, e.ctx);
  EXPECT_EQ(e.Where(), (Caret{1, 0, 1})) << "the failed search saved the hit's place";

  // Index 0 holds the empty string, so the backward search has nothing to look for and reports
  // that instead of searching.
  e.Buffer().Reset();
  e.search.SearchBackwardCommand();
  EXPECT_EQ(e.target.calls.back(), "message 3") << "no empty line";
}

TEST(SearchEntry, ChoosingACopyStringStepsAroundAndInsertsTheBuffersEntry) {
  Editor e({"XY"}, {1, 0, 0});
  e.Buffer().AddCopyString("AB");
  e.Buffer().AddCopyString("CD");
  // Adding "CD" left the index at 2; 1 selects "AB".
  e.Buffer().SetIndex(1);
  e.search.ChooseCopyString();
  EXPECT_EQ(e.target.entry_mode, screen::kChoosingCopyString);
  EXPECT_EQ(e.document.CurrentCopyString(), "AB");
  EXPECT_EQ(e.Buffer().Index(), 1);
  // Key 47 steps back and 48 forward, both with wrap-around: from index 1 the steps reach 0, 2, 0
  // and 1.
  const std::pair<int, std::string> steps[] = {{47, ""}, {47, "CD"}, {48, ""}, {48, "AB"}};
  for (const auto& [key, entry] : steps) {
    e.search.EntryCommand(key);
    EXPECT_EQ(e.document.CurrentCopyString(), entry) << "after key " << key;
    EXPECT_EQ(e.document.CopyStringCursor(), 0);
  }
  // The cursor is at 0, so this key removes the cell at the cursor, leaving "B" of "AB".
  e.search.EntryCommand(66);
  EXPECT_EQ(e.document.CurrentCopyString(), "B");
  e.Enter();
  EXPECT_EQ(e.Lines(), (Lines{"XABY"})) << "the buffer's entry, not the edited one";
  // The caret was at column 1 and moves past the two inserted cells.
  EXPECT_EQ(e.Where(), (Caret{3, 0, 0}));
  EXPECT_EQ(e.target.entry_mode, 0);
  // The edited string is not lost: it is stored and becomes the current entry.
  EXPECT_EQ(e.Buffer().CurrentString(), "B");
  EXPECT_TRUE(e.Called("activate"));
}

TEST(Replace, AllAtOnceFromTheStartOfTheBookThenBackToWhereItBegan) {
  // The caret starts on the second line, so the change in the first line shows that the run covers
  // the whole book.
  Editor e({"AB", "XAB"}, {1, 1, 0});
  e.search.Replace();
  EXPECT_EQ(e.target.entry_mode, screen::kStringToReplace);
  e.Type("A");
  e.Enter();
  EXPECT_EQ(e.target.entry_mode, screen::kReplacement);
  EXPECT_EQ(e.document.CurrentCopyString(), "");
  e.Type("C");
  // Queued before Enter, since the question is asked and answered inside that call.
  e.target.messages.answers = {MessageAnswer::kYes};
  e.Enter();
  ASSERT_EQ(e.target.messages.shown.size(), 1u);
  const MessageRequest& question = e.target.messages.shown[0];
  EXPECT_EQ(question.text, "全部一度に置換しますか？");
  EXPECT_EQ(question.caption, "文字列の置換");
  EXPECT_EQ(question.buttons, MessageButtons::kYesNoCancel);
  EXPECT_EQ(question.icon, MessageIcon::kQuestion);
  EXPECT_EQ(e.Lines(), (Lines{"CB", "XCB"}));
  EXPECT_EQ(e.Where(), (Caret{1, 1, 0}));
  EXPECT_TRUE(e.Called("mode 6"));
  EXPECT_EQ(e.target.calls.back(), "mode 0");
  // One hit in each line.
  EXPECT_TRUE(e.Called("replaced 2"));
  EXPECT_TRUE(e.document.marks().modified);
  EXPECT_EQ(e.Buffer().StringToReplace(), "A");
  EXPECT_EQ(e.Buffer().Replacement(), "C");

  // Cancel runs nothing and shows the last run's count again.
  e.target.calls.clear();
  e.search.Replace();
  e.Type("C");
  e.Enter();
  e.Type("D");
  e.target.messages.answers = {MessageAnswer::kCancel};
  e.Enter();
  // "C" stands in both lines, so a run would have turned them into "DB" and "XDB".
  EXPECT_EQ(e.Lines(), (Lines{"CB", "XCB"}));
  EXPECT_TRUE(e.Called("replaced 2"));
}

TEST(Replace, OneByOneShowsEachHitAndAsks) {
  Editor e({"A", "A", "A", "A"}, {0, 3, 0});
  e.search.Replace();
  e.Type("A");
  e.Enter();
  e.Type("B");
  // The first answer declines replacing all at once. The others go to the hits in turn: the first
  // is replaced, the second kept, and the third ends the run, so the fourth "A" is never asked
  // about.
  e.target.messages.answers = {MessageAnswer::kNo, MessageAnswer::kYes, MessageAnswer::kNo,
                               MessageAnswer::kCancel};
  e.Enter();
  EXPECT_EQ(e.Lines(), (Lines{"B", "A", "A", "A"}));
  // One question about the whole run and three about hits.
  ASSERT_EQ(e.target.messages.shown.size(), 4u);
  EXPECT_EQ(e.target.messages.shown[1].text, "置換しますか？");
  EXPECT_EQ(e.target.messages.shown[1].buttons, MessageButtons::kYesNoCancel);
  EXPECT_EQ(e.Count("hit 1"), 3);
  EXPECT_TRUE(e.Called("mode 5"));
  EXPECT_TRUE(e.Called("replaced 1"));
  // The caret returns to the fourth line, where the command was given, although the hits were
  // shown from the top.
  EXPECT_EQ(e.Where(), (Caret{0, 3, 0}));
}

TEST(Replace, EmptyStringRestartAndTypingBlockTheDialogue) {
  Editor e({"A"}, {0, 0, 0});
  e.search.Replace();
  e.Enter();
  EXPECT_EQ(e.target.entry_mode, 0) << "an empty string to replace ends the command";
  EXPECT_TRUE(e.target.messages.shown.empty());

  e.search.Replace();
  e.Type("A");
  e.Enter();
  e.Type("B");
  // Restarting while the replacement is being typed drops "B" and asks for the first string again.
  e.search.RestartReplace();
  EXPECT_EQ(e.target.entry_mode, screen::kStringToReplace);
  EXPECT_EQ(e.document.CurrentCopyString(), "");

  // Set by hand to stand for an entry in progress; both commands must then return without a single
  // call to the window.
  e.target.entry_mode = screen::kSearchString;
  e.target.calls.clear();
  e.search.Replace();
  e.search.TitleForwardCommand();
  EXPECT_TRUE(e.target.calls.empty());
}

TEST(HeadingCommands, MessagesWhenNothingIsFound) {
  Editor e({"A", "   B"}, {0, 0, 0});
  // "A" begins at column 0 and "B" at column 3, so "B" counts as a title while no line begins at
  // the sentence column 2.
  e.options.SetTitleColumn(3);
  e.options.SetSentenceHeadColumn(2);
  e.search.SentenceForwardCommand();
  EXPECT_EQ(e.target.calls.back(), "message 6");
  e.search.TitleBackwardCommand();
  EXPECT_EQ(e.target.calls.back(), "message 5");
  // The two failed searches left the caret on the first line, so the title below it can still be
  // found.
  e.search.TitleForwardCommand();
  EXPECT_EQ(e.Where(), (Caret{3, 0, 1}));
  EXPECT_TRUE(e.Called("screen"));
}

TEST(CopyCommands, TakeTheWordAtTheCaretAndInsertIt) {
  Editor e({"AB CD"}, {3, 0, 0});
  // Counted beforehand so that the test depends only on the increase.
  const int count = e.Buffer().Count();
  commands::TakeWordIntoCopyBuffer(e.ctx);
  EXPECT_EQ(e.Buffer().CurrentString(), "CD");
  EXPECT_EQ(e.Buffer().Count(), count + 1);
  EXPECT_EQ(e.target.calls, (std::vector<std::string>{"mode 2", "band", "mode 0"}));
  e.Move({0, 0, 0});
  commands::InsertCopyString(e.ctx);
  EXPECT_EQ(e.Lines(), (Lines{"CDAB CD"}));
  EXPECT_EQ(e.Where(), (Caret{2, 0, 0}));

  // Column 4 of "CDAB CD" is the blank between the words.
  e.Move({4, 0, 0});
  e.target.calls.clear();
  commands::TakeWordIntoCopyBuffer(e.ctx);
  EXPECT_TRUE(e.target.calls.empty()) << "no word on a blank";
  EXPECT_EQ(e.Buffer().Count(), count + 1);
}

}  // namespace
}  // namespace rovo::search
