// The editor's side of the input-support list, with a list that records the
// calls it gets and answers with a chosen phrase.
#include "rovo/core/companions/input_support/input_support.h"

#include <gtest/gtest.h>

#include "rovo/core/commands/tests/fake_target.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::input_support {
namespace {

using rovo::testing::Caret;
using rovo::testing::DocumentFixture;

// Records Show, Hide and Filter as text in the order they come. IsShowing() and ChosenPhrase()
// leave no entry, so the expected lists hold only calls that act on the list. Tests set `showing`
// and `chosen` directly to put the list in a given state.
class RecordingList : public PhraseList {
 public:
  void Show(int x, int y, const std::string& prefix) override {
    calls.push_back("show " + std::to_string(x) + "," + std::to_string(y) + " " + prefix);
    showing = true;
  }
  bool IsShowing() override { return showing; }
  void Hide() override {
    calls.push_back("hide");
    showing = false;
  }
  void Filter(const std::string& prefix) override { calls.push_back("filter " + prefix); }
  std::string ChosenPhrase() override { return chosen; }

  bool showing = false;
  std::string chosen;
  std::vector<std::string> calls;
};

class InputSupportTest : public ::testing::Test {
 protected:
  // Column 6 is the end of "KA KAI", so the word before the caret is "KAI".
  void SetUp() override { f.Set({.cells_per_line = 32}, {"KA KAI", "NO"}, Caret{6, 0}); }
  DocumentFixture f;
  RecordingList list;
  commands::testing::FakeTarget target;
  // Built from the fixture's document and the target, so it stays declared after both.
  commands::CommandContext ctx{f.document, target};
};

TEST_F(InputSupportTest, ShowsForTheWordBeforeTheCaretInTheKeyboardMethodsOnly) {
  const struct {
    int method;
    bool shows;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // The list is shared by the cases, so the calls of the one before are dropped.
    list.calls.clear();
    f.document.SetInputMethod(c.method);
    ShowList(list, f.document, 40, 50);
    EXPECT_EQ(list.calls,
              c.shows ? std::vector<std::string>{"show 40,50 KAI"} : std::vector<std::string>{});
  }
}

TEST_F(InputSupportTest, TypingDeletingAndSideStepsFilterOtherCommandsHide) {
  // The caret is where the command would have left it: AfterInput() does not run the command, it
  // only looks at the document afterwards. Column 5 gives "KA" and column 4 gives "K"; column 3
  // follows the blank, so even a filtering command hides the list.
  const struct {
    int command;
    Caret caret;
    const char* call;
  } cases[] = {
      {0, {6, 0}, "filter KAI"}, {65, {5, 0}, "filter KA"},
      {50, {4, 0}, "filter K"},  {49, {3, 0}, "hide"},  // after the blank: no word
      {66, {2, 0}, "filter KA"}, {200, {2, 0}, ""},     // Ctrl+Space itself
      {48, {2, 0}, "hide"},      {58, {6, 0}, "hide"},  // other caret moves
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    list.calls.clear();
    // Set again for each case, because a case that hides the list turns it off.
    list.showing = true;
    f.Move(c.caret);
    AfterInput(list, f.document, c.command);
    // An empty string in the table stands for no call at all.
    EXPECT_EQ(list.calls, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
  }
  list.showing = false;
  list.calls.clear();
  // Even a typed character leaves a hidden list alone.
  AfterInput(list, f.document, 0);
  EXPECT_TRUE(list.calls.empty());
}

TEST_F(InputSupportTest, EnterInsertsTheChosenPhraseAsTypedAndBreaksNoLine) {
  f.document.SetInsertMode(1);
  list.showing = true;
  list.chosen = "GI";
  EXPECT_TRUE(TakeEnter(list, ctx));
  // "GI" goes in at column 6, so the caret ends at 8, and "NO" is still the second line because
  // the Enter did not split the first.
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"KA KAIGI", "NO"}));
  EXPECT_EQ(f.document.CursorColumn(), 8u);
  EXPECT_TRUE(f.document.marks().modified);
  EXPECT_EQ(list.calls, std::vector<std::string>{"hide"});

  // Nothing chosen: the list goes, the text stays, the Enter is still used up.
  list.showing = true;
  list.chosen.clear();
  // True although nothing was inserted; otherwise the same key press would go on to the editor.
  EXPECT_TRUE(TakeEnter(list, ctx));
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"KA KAIGI", "NO"}));
  // No list: Enter is the editor's own.
  EXPECT_FALSE(TakeEnter(list, ctx));
}

}  // namespace
}  // namespace rovo::input_support
