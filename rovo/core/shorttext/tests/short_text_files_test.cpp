/*
 * Runs the short-text file commands New, Open and SaveAs against real files in a sandbox, with the
 * file dialog and the message box answered from queues. A test queues names in `chooser.choices`
 * and replies in `messages.answers`, runs a command, then checks the disk, the store's path and
 * the file recorded in the options for the document. Answers are used up in order, while the
 * recorded dialog modes pile up over a test. The extension rule and the choice of the default file
 * are checked by direct calls.
 */
#include "rovo/core/shorttext/short_text_files.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "rovo/core/files/select_files_mode.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using testing::Sandbox;
using testing::ScriptedMessages;

struct Chooser : FileChooser {
  bool SelectFiles(int mode, const std::string& initial_path) override {
    modes.push_back(mode);
    initial_paths.push_back(initial_path);
    // An empty queue and a queued nullopt both cancel the dialog, but just the nullopt is taken
    // off, so a test that queues nothing gets a cancel however often it is asked.
    if (choices.empty() || !choices.front()) {
      if (!choices.empty()) choices.pop_front();
      return false;
    }
    // SelectedFiles() hands this out after the call has returned true; a cancel leaves the
    // previous choice in place.
    chosen = {*choices.front()};
    choices.pop_front();
    return true;
  }
  std::vector<std::string> SelectedFiles() override { return chosen; }
  std::optional<std::string> StandardOpen() override { return std::nullopt; }
  std::optional<std::string> StandardSave(const std::string&) override { return std::nullopt; }

  std::deque<std::optional<std::string>> choices;  // nullopt: cancelled
  std::vector<int> modes;
  std::vector<std::string> initial_paths;
  std::vector<std::string> chosen;
};

struct FilesTest : ::testing::Test {
  Sandbox sandbox;
  OptionStore options;
  ScriptedMessages messages;
  Chooser chooser;
  // The store and the commands hold on to the members above them, so those must be declared, and
  // thereby constructed, first.
  ShortTextStore store{options, messages, sandbox.root() + "/runtime/"};
  std::string document = sandbox.File("book.vka");
  // The lambda reads `document` when a command asks, not when the fixture is built.
  ShortTextFileCommands commands{{store, options, messages, chooser, [this] { return document; }}};
};

// A trailing dot counts as no extension, an extension already there keeps its letter case, and a
// dot in a folder name (/d.x/memo) is not taken for one.
TEST(ShortTextExtension, NamesWithoutExtensionTakeQpn) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/memo", "/d/memo.qpn"},     {"/d/memo.", "/d/memo.qpn"},
      {"/d/memo.QPN", "/d/memo.QPN"}, {"/d/memo.txt", "/d/memo.txt"},
      {"/d.x/memo", "/d.x/memo.qpn"},
  };
  for (const auto& [given, expected] : cases) EXPECT_EQ(WithShortTextExtension(given), expected);
}

TEST_F(FilesTest, NewCreatesAnEmptyFileAndRecordsItForTheDocument) {
  store.OpenFile(sandbox.File("old.qpn"));
  // Set in memory so that the empty value checked after New() shows that the entries were cleared.
  store.SetValueAt(1, "AB");
  chooser.choices = {sandbox.File("memo")};
  ASSERT_TRUE(commands.New());
  const std::string made = sandbox.File("memo.qpn");
  EXPECT_EQ(chooser.modes, std::vector<int>{kSelectShortTextNew});
  EXPECT_EQ(chooser.initial_paths[0], sandbox.File("old.qpn"));
  EXPECT_EQ(store.FilePath(), made);
  EXPECT_EQ(store.EntryAt(1)->value, "");
  // 73 records of a two-byte key plus CR LF with no value: 292 bytes.
  EXPECT_EQ(std::filesystem::file_size(made), 73u * 4);
  EXPECT_EQ(options.ShortTextFileOf(document), made);
}

TEST_F(FilesTest, OverwriteQuestionAsksAgainOnNoAndStopsOnCancel) {
  options.SetConfirmOverwrite(1);
  const std::string taken = sandbox.File("taken.qpn");
  // One byte, so a size of 1 later proves the file untouched. The temporary stream closes at the
  // end of the statement.
  std::ofstream(taken) << "x";
  store.OpenFile(sandbox.File("s.qpn"));
  store.SetValueAt(1, "AB");

  // No: the dialog again, where another name is chosen.
  chooser.choices = {taken, sandbox.File("other.")};
  // One answer is enough: `taken` exists and raises the question, whereas "other." becomes
  // other.qpn, which does not exist yet.
  messages.answers = {MessageAnswer::kNo};
  commands.SaveAs();
  EXPECT_EQ(chooser.modes, (std::vector<int>{kSelectShortTextSaveAs, kSelectShortTextSaveAs}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kShortTextOverwriteQuestion);
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::kYesNoCancel);
  EXPECT_TRUE(std::filesystem::exists(sandbox.File("other.qpn")));
  EXPECT_EQ(options.ShortTextFileOf(document), sandbox.File("other.qpn"));
  // Save as leaves the store on its own file.
  EXPECT_EQ(store.FilePath(), sandbox.File("s.qpn"));

  chooser.choices = {taken};
  messages.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(commands.New());
  EXPECT_EQ(store.FilePath(), sandbox.File("s.qpn"));
  EXPECT_EQ(std::filesystem::file_size(taken), 1u);

  chooser.choices = {taken};
  messages.answers = {MessageAnswer::kYes};
  commands.SaveAs();
  // The 292 bytes of empty records plus the two of "AB".
  EXPECT_EQ(std::filesystem::file_size(taken), 73u * 4 + 2);
}

TEST_F(FilesTest, OpenTakesOnlyShortTextExtensions) {
  // Upper case on purpose: the extension is accepted whatever its letter case.
  const std::string tdf = sandbox.File("old.TDF");
  std::ofstream(tdf, std::ios::binary) << "\xB1 OLD\r\n";
  const std::string text = sandbox.File("notes.txt");
  std::ofstream(text, std::ios::binary) << "\xB1 TXT\r\n";
  store.OpenFile(sandbox.File("s.qpn"));

  chooser.choices = {text};
  // The refusal is silent and comes before anything changes: store path and recorded file stay as
  // they were.
  EXPECT_FALSE(commands.Open());
  EXPECT_EQ(store.FilePath(), sandbox.File("s.qpn"));
  EXPECT_EQ(options.ShortTextFileOf(document), "");

  chooser.choices = {std::nullopt};
  EXPECT_FALSE(commands.Open());

  chooser.choices = {tdf};
  ASSERT_TRUE(commands.Open());
  EXPECT_EQ(store.FilePath(), tdf);
  // Keys are two bytes, so a plain kana is looked up with its padding blank.
  EXPECT_EQ(store.ValueOf("\xB1 "), "OLD");
  EXPECT_EQ(options.ShortTextFileOf(document), tdf);
  EXPECT_EQ(chooser.modes.back(), kSelectShortTextOpen);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FilesTest, TheDefaultFileIsMadeOnceInTheConfigurationFolder) {
  const std::string folder = sandbox.root() + "/config/rovo/";
  EXPECT_EQ(DefaultShortTextFile(options, folder), folder + "rovo.qpn");
  // The default is recorded under the empty document name. Once a path is recorded there, the
  // folder argument no longer decides the result.
  EXPECT_EQ(options.ShortTextFileOf(""), folder + "rovo.qpn");
  options.SetShortTextFileOf("", "/elsewhere/a.qpn");
  EXPECT_EQ(DefaultShortTextFile(options, folder), "/elsewhere/a.qpn");
}

}  // namespace
}  // namespace rovo
