// The editor's dictionary commands against a fake tool: a window with the
// tool's title on the bus when it runs, a program that records its command
// line when it must be started.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/commands/run_command.h"
#include "rovo/core/commands/tests/fake_target.h"
#include "rovo/core/companions/dictionary/dictionary_commands.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/services/copy_buffer.h"

namespace rovo::dictionary {
namespace {

using namespace protocols::dictionary;
using platform::WindowMessage;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The line holds two words: the first starts at column 0, where the caret is, the blank is column
// 6 and the second word starts at column 7. The tool's folder exists but is empty and no window is
// registered, so the tool is neither running nor installed until a test sets `tool` or calls
// InstallFakeProgram.
struct Editor : testing::DocumentFixture {
  Editor() {
    Set({32, 22, false, 20}, {"[T\"U4- [3F0"}, {0, 0});  // ことば。」 こーえん
    options.SetDictionaryFolder(sandbox.root() + "/tool/");
    std::filesystem::create_directories(sandbox.root() + "/tool");
  }

  // A stand-in program that writes its arguments, one a line, and ends.
  void InstallFakeProgram() {
    std::string path = sandbox.root() + "/tool/rovodic";
    // The argument count is written first, so an empty argument can still be told from a missing
    // one. The output goes to a ".part" name and is then moved, so that once ArgsFile exists it is
    // complete.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << ArgsFile()
                        << ".part\"\nmv \"" << ArgsFile() << ".part\" \"" << ArgsFile() << "\"\n";
    // A file made by ofstream has no execute permission, and the program could not be started
    // without it.
    chmod(path.c_str(), 0755);
  }
  std::string ArgsFile() const { return sandbox.root() + "/args"; }
  // The fake program's command line, once it has run.
  std::string StartedWith() {
    // The program runs beside the test, so its file is waited for: at most 200 rounds of 10 ms,
    // about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(ArgsFile()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(ArgsFile());
  }

  std::vector<WindowMessage> Received() {
    // Waits longer for the first message than for the following ones and stops at the first wait
    // that brings nothing. The messages are taken off the queue, so a second call returns only
    // newer ones.
    std::vector<WindowMessage> got;
    while (auto m = tool->Receive(got.empty() ? 1000 : 100)) got.push_back(*m);
    return got;
  }

  // `link` refers to `bus` and `target.messages`, which are therefore declared before it. `tool`
  // comes last so that the window is destroyed before the bus it is registered on.
  platform::WindowBus bus;
  rovo::commands::testing::FakeTarget target;
  DictionaryLink link{bus, target.messages, options};
  std::unique_ptr<platform::BusWindow> tool;
};

// The two fields after the number are expected to be zero.
std::vector<WindowMessage> Messages(std::initializer_list<uint32_t> numbers) {
  std::vector<WindowMessage> v;
  for (uint32_t n : numbers) v.push_back({n, 0, 0});
  return v;
}

// Follows the running-tool path of SendToDictionary from the receiving side, where BringToTop
// arrives as kRaiseMessage between the two posted numbers. Every case has its own Editor, so
// neither messages nor caret carry over from the case before.
TEST(DictionaryCommands, RunningToolGetsTheTextFileThenRestoreRaiseAndRequest) {
  struct Case {
    const char* name;
    void (*run)(Editor&);
    uint32_t request;
    std::string text;  // UTF-8
  };
  const Case cases[] = {
      {"40067", [](Editor& e) { LookUpWordAtCaret(e.link, e.document); }, kLookUp, "ことば"},
      {"40125", [](Editor& e) { SearchFilesForWordAtCaret(e.link, e.document); }, kSearchFiles,
       "ことば"},
      {"97 through the keys",
       [](Editor& e) {
         // Column 7 is the first cell of "[3F0", which reads こーえん.
         e.document.SetCaret(7, 0);
         rovo::commands::CommandContext ctx{e.document, e.target, e.sandbox.root() + "/runtime/"};
         rovo::commands::RunCommand(97, ctx);
       },
       kLookUp, "こーえん"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.tool = e.bus.Register(platform::Utf8ToSjis(kToolTitle), "RovoDic");
    ASSERT_TRUE(e.tool);
    c.run(e);
    EXPECT_EQ(e.Received(), Messages({kQueryOpen, platform::kRaiseMessage, c.request}));
    EXPECT_EQ(ReadFile(TextFilePath()), platform::Utf8ToSjis(c.text));
    EXPECT_TRUE(e.target.messages.shown.empty());
  }
}

TEST(DictionaryCommands, CopyStringCommandStoresTheWordAndLooksUpTheCopyString) {
  Editor e;
  e.tool = e.bus.Register(platform::Utf8ToSjis(kToolTitle), "RovoDic");
  rovo::commands::CommandContext ctx{e.document, e.target, e.sandbox.root() + "/runtime/"};
  e.document.SetCaret(7, 0);
  rovo::commands::RunCommand(97, ctx);
  // Document and buffer both hold the word as cell codes; the reading appears only in the text
  // file.
  EXPECT_EQ(e.document.CurrentCopyString(), "[3F0");
  EXPECT_EQ(CopyBuffer(ctx.buffer_folder).CurrentString(), "[3F0");
  // On a blank: nothing new is stored, the current copy string is looked up.
  e.Received();
  // The first run's messages were taken off the queue above, so the next comparison sees this run
  // alone.
  e.document.SetCaret(6, 0);
  rovo::commands::RunCommand(97, ctx);
  EXPECT_EQ(e.Received(), Messages({kQueryOpen, platform::kRaiseMessage, kLookUp}));
  EXPECT_EQ(ReadFile(TextFilePath()), platform::Utf8ToSjis("こーえん"));
  // One entry from the first run and none from the second.
  EXPECT_EQ(CopyBuffer(ctx.buffer_folder).Count(), 1);
}

TEST(DictionaryCommands, InputRequestRaisesAndPostsWithoutWritingTheFile) {
  Editor e;
  e.tool = e.bus.Register(platform::Utf8ToSjis(kToolTitle), "RovoDic");
  rovo::commands::CommandContext ctx{e.document, e.target};
  rovo::commands::RunCommand(95, ctx);
  // Through the keys, command 95 only asks the target for the menu item. The messages expected
  // below come from the direct call that follows.
  EXPECT_EQ(e.target.menus, std::vector<int>{screen::kMenuToolDictionaryInput});
  OpenDictionaryInput(e.link);
  EXPECT_EQ(e.Received(), Messages({platform::kRaiseMessage, kOpenInput}));
  EXPECT_FALSE(std::filesystem::exists(TextFilePath()));
}

TEST(DictionaryCommands, ToolNotRunningIsStartedWithTheRequestNumberAndText) {
  struct Case {
    const char* name;
    void (*run)(Editor&);
    const char* args;
  };
  // The expected output is the argument count, the request number and the text. The numbers are
  // written out instead of using the constants, so a changed request value fails here. The last
  // case shows that spaces, quotes and "$(x)" arrive as one unchanged argument, with no shell in
  // between.
  const Case cases[] = {
      {"40067", [](Editor& e) { LookUpWordAtCaret(e.link, e.document); }, "2\n1528\nことば\n"},
      {"40125", [](Editor& e) { SearchFilesForWordAtCaret(e.link, e.document); },
       "2\n1535\nことば\n"},
      {"40078", [](Editor& e) { OpenDictionaryInput(e.link); }, "2\n1529\n\n"},
      {"text with shell characters",
       [](Editor& e) { SendToDictionary(e.link, u"a b;$(x)'\"", kLookUp); },
       "2\n1528\na b;$(x)'\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.InstallFakeProgram();
    c.run(e);
    EXPECT_EQ(e.StartedWith(), c.args);
    EXPECT_TRUE(e.target.messages.shown.empty());
  }
}

TEST(DictionaryCommands, FailedStartIsReportedUnderTheDictionaryCaption) {
  Editor e;  // no program in the dictionary folder
  LookUpWordAtCaret(e.link, e.document);
  // Exactly one message: the failed start is reported once, and the command adds nothing of its
  // own.
  ASSERT_EQ(e.target.messages.shown.size(), 1u);
  const MessageRequest& shown = e.target.messages.shown[0];
  EXPECT_EQ(shown.text, "rovodicが見つかりませんでした。");
  EXPECT_EQ(shown.caption, "辞書の起動");
  EXPECT_EQ(shown.icon, MessageIcon::kError);
}

TEST(DictionaryCommands, UnwritableTextFileIsReportedAndNoStaleRequestIsPosted) {
  Editor e;
  e.tool = e.bus.Register(platform::Utf8ToSjis(kToolTitle), "RovoDic");
  // The folder "missing" does not exist, so the text file cannot be created there.
  e.link.text_file = e.sandbox.root() + "/missing/__DIC.TMP";
  LookUpWordAtCaret(e.link, e.document);
  // Neither the raise nor the request follows kQueryOpen, because SendToDictionary returns as soon
  // as the write fails.
  EXPECT_EQ(e.Received(), Messages({kQueryOpen}));
  ASSERT_EQ(e.target.messages.shown.size(), 1u);
  EXPECT_EQ(e.target.messages.shown[0].text.rfind(e.link.text_file + "\n\r", 0), 0u);
  EXPECT_EQ(e.target.messages.shown[0].icon, MessageIcon::kError);
}

TEST(DictionaryProtocol, SearchHitAndEditorPathRoundTripAndRefuseWhatTheyCannotCarry) {
  rovo::testing::Sandbox sandbox;
  SearchHit hit{sandbox.File("本 1.vka"), 3, 12};
  ASSERT_TRUE(WriteSearchHit(hit));
  EXPECT_EQ(ReadSearchHit(), hit);
  EXPECT_FALSE(WriteSearchHit({"a\nb.vka", 1, 1}));
  // This path and the 305-character one below pass the line break test and are refused only when
  // the hit read back differs from the one given.
  EXPECT_FALSE(WriteSearchHit({"/caf\u00e9.vka", 1, 1}));  // no Shift-JIS for é
  EXPECT_FALSE(WriteSearchHit({"/" + std::string(300, 'x') + ".vka", 1, 1}));
  EXPECT_EQ(ReadSearchHit(sandbox.File("none")), SearchHit{});
  EXPECT_EQ(ReadEditorPath(), "");
  OptionStore options;
  // The folder already ends in "/", so the program path expected below has no second one.
  StoreDictionaryFolder(options, sandbox.File("dic/"), "/opt/rovo/bin/rovo");
  EXPECT_EQ(ReadEditorPath(), "/opt/rovo/bin/rovo");
  EXPECT_EQ(ToolProgramPath(options), sandbox.File("dic/rovodic"));
}

}  // namespace
}  // namespace rovo::dictionary
