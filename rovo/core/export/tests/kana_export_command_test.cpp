#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/export/kana_export_command.h"
#include "rovo/core/export/kana_export_record.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/files/tests/file_commands_fixture.h"

namespace rovo::testing {
namespace {

// The kana export command with the file dialog, the questions and the
// settings dialog scripted.
struct ExportSession {
  ExportSession() {
    f.Set({8, 3, true, 20}, {"#A", "A", "B", "#B", "*", "3", "#C", "A", "B"}, {0, 4, 0});
    // Turned on here so that a file already there raises the question; one test below turns it off
    // again.
    f.options.SetConfirmOverwrite(1);
  }

  void Run() {
    ExportKanaCommand({f.document, messages, chooser,
                       [this](std::array<int32_t, 12>& record) {
                         // Recorded before the answer is given, so a cancelled settings dialog
                         // still counts as shown.
                         offered.push_back(record);
                         if (!confirm) return false;
                         // The choice goes into the options and not into record, so the page range
                         // seen in the output is the one stored there.
                         f.options.SetKanaExportRecord(chosen.ToStored());
                         return true;
                       },
                       f.sandbox.File("book.vka"), untitled});
  }

  DocumentFixture f;
  ScriptedMessages messages;
  ScriptedChooser chooser;
  std::vector<std::array<int32_t, 12>> offered;
  bool confirm = true;
  bool untitled = false;
  // Page 2 alone, narrower than the offered 2 to 3, so the output shows that the choice was used
  // and not the offer.
  KanaExportRecord chosen{.from_page = 2, .to_page = 2, .trim = true};
};

TEST(ExportKanaCommand, ChosenNameGetsTxtAndTheDialogsChoiceIsWritten) {
  ExportSession s;
  s.chooser.choices.push_back(Files{s.f.sandbox.File("proof.md")});
  s.Run();
  ASSERT_EQ(s.chooser.calls.size(), 1u);
  EXPECT_EQ(s.chooser.calls[0].mode, kSelectKanaExport);
  EXPECT_EQ(s.chooser.calls[0].initial_path, s.f.sandbox.File("book.vka"));
  // The dialog is offered the caret's page to the last page.
  ASSERT_EQ(s.offered.size(), 1u);
  EXPECT_EQ(s.offered[0][0], 2);
  EXPECT_EQ(s.offered[0][1], 3);
  // Page 2 holds "#B", "*" and "3". The text has two lines, 82A9 (か) for "*" and 815B (ー) for "3",
  // each ended by CR LF; "#B" leaves no line.
  EXPECT_EQ(ReadFile(s.f.sandbox.File("proof.TXT")), Hex("82A9 0D0A 815B 0D0A"));
  EXPECT_TRUE(s.messages.shown.empty());
}

TEST(ExportKanaCommand, AChosenTextNameKeepsItsCaseAndOthersGetTxt) {
  struct Case {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/d/out.txt", "/d/out.txt"}, {"/d/out.Txt", "/d/out.Txt"}, {"/d/out.TXT", "/d/out.TXT"},
      {"/d/out.md", "/d/out.TXT"},  {"/d/out", "/d/out.TXT"},     {"/d/a.txt.md", "/d/a.txt.TXT"},
  };
  // Only the last extension counts: a.txt.md loses .md and becomes a.txt.TXT, while out.Txt is
  // already a text name and stays as typed.
  for (const Case& c : cases) EXPECT_EQ(TextFileName(c.chosen), c.written) << c.chosen;
}

TEST(ExportKanaCommand, CancelledDialogsWriteNothing) {
  ExportSession chooser_cancelled;
  chooser_cancelled.chooser.choices.push_back(std::nullopt);
  chooser_cancelled.Run();
  // A cancelled file dialog ends the command before the settings dialog is reached.
  EXPECT_TRUE(chooser_cancelled.offered.empty());

  ExportSession settings_cancelled;
  settings_cancelled.confirm = false;
  settings_cancelled.chooser.choices.push_back(Files{settings_cancelled.f.sandbox.File("p.txt")});
  settings_cancelled.Run();
  EXPECT_EQ(settings_cancelled.offered.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(settings_cancelled.f.sandbox.File("p.TXT")));
}

TEST(ExportKanaCommand, OverwriteQuestionAnswers) {
  const struct {
    MessageAnswer answer;
    size_t dialogs;    // file dialogs shown
    bool overwritten;  // the old file replaced
  } cases[] = {
      {MessageAnswer::kYes, 1, true},
      {MessageAnswer::kNo, 2, false},  // the second file dialog is cancelled
      {MessageAnswer::kCancel, 1, false},
  };
  for (const auto& c : cases) {
    ExportSession s;
    std::string old = s.f.sandbox.File("proof.TXT");
    WriteFile(old, "old");
    s.chooser.choices.push_back(Files{old});
    // Used up only when the answer is No, which brings the file dialog back; after Yes or Cancel
    // it stays in the queue.
    s.chooser.choices.push_back(std::nullopt);
    s.messages.answers.push_back(c.answer);
    s.Run();
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0].text, "同じ名前のファイルがあります。上書きしますか？");
    EXPECT_EQ(s.messages.shown[0].caption, "上書きの確認");
    EXPECT_EQ(s.messages.shown[0].buttons, MessageButtons::kYesNoCancel);
    EXPECT_EQ(s.chooser.calls.size(), c.dialogs);
    EXPECT_EQ(ReadFile(old) != "old", c.overwritten);
  }
}

TEST(ExportKanaCommand, NoQuestionWhenTheSettingIsOff) {
  ExportSession s;
  s.f.options.SetConfirmOverwrite(0);
  std::string old = s.f.sandbox.File("proof.TXT");
  WriteFile(old, "old");
  s.chooser.choices.push_back(Files{old});
  s.Run();
  EXPECT_TRUE(s.messages.shown.empty());
  EXPECT_EQ(ReadFile(old), Hex("82A9 0D0A 815B 0D0A"));
}

TEST(ExportKanaCommand, AnUntitledBookStartsInTheDataFolder) {
  ExportSession s;
  s.untitled = true;
  s.f.options.SetDataFolder(s.f.sandbox.File("data"));
  s.chooser.choices.push_back(std::nullopt);
  s.Run();
  ASSERT_EQ(s.chooser.calls.size(), 1u);
  // The folder was set without a slash and arrives with one and no file name after it, so the
  // dialog opens inside it.
  EXPECT_EQ(s.chooser.calls[0].initial_path, s.f.sandbox.File("data/"));
}

}  // namespace
}  // namespace rovo::testing
