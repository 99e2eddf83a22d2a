/*
 * Runs the write-out and insert commands on a small book in a sandbox and checks the files, the
 * body and the questions that result. A test first queues its answers for the file chooser, the
 * page range dialog and the message boxes, then passes Parts() to the command. The session records
 * each range request, so a test can check both what was offered and how often the dialog came up.
 * Expected files are built in memory and compared byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rovo/core/commands/page_file_commands.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/files/tests/file_commands_fixture.h"

namespace rovo::testing {
namespace {

using commands::PageFileChoice;
using commands::PageFileRequest;

// Lines P1 A1 B1 P2 A2 B2 ...: three lines a page, the first its page line.
Lines Pages(int first, int last) {
  // Pages(2, 3) gives P2 A2 B2 P3 A3 B3; both ends are included.
  Lines lines;
  for (int p = first; p <= last; ++p) {
    for (const char* kind : {"P", "A", "B"}) lines.push_back(kind + std::to_string(p));
  }
  return lines;
}

// Gives the whole content of a file: the header, then each line with CR LF and no padding to the
// cell width. The page count is rounded up, so 6 lines at 3 a page give (6 + 2) / 3 = 2 pages, and
// 7 lines would give 3.
std::string VkaOf(unsigned cells, unsigned per_page, const Lines& lines) {
  std::string bytes = BuildVkaHeader(std::string(504, ' '),
                                     (lines.size() + per_page - 1) / per_page, {cells, per_page});
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

struct PageFileSession {
  PageFileSession() {
    f.Set({8, 3, true, 20}, Pages(1, 4), {0, 3, 0});  // caret on page 2
    // The overwrite cases below expect a question, so the option is set for every session.
    f.options.SetConfirmOverwrite(1);
  }

  // The range callback captures this session, so the session must outlive the parts made from it.
  commands::PageFileParts Parts() {
    return {f.document,
            catalog,
            messages,
            chooser,
            [this](const PageFileRequest& request) -> std::optional<PageFileChoice> {
              requests.push_back(request);
              // A test that queues no choice gets a cancelled range dialog. The request is
              // recorded first, so the dialog still counts as shown.
              if (choices.empty()) return std::nullopt;
              PageFileChoice choice = choices.front();
              choices.pop_front();
              return choice;
            },
            f.sandbox.File("book.vka"),
            false,
            "ろーぼ - book.vka"};
  }

  DocumentFixture f;
  CatalogRecord catalog;
  ScriptedMessages messages;
  ScriptedChooser chooser;
  std::vector<PageFileRequest> requests;
  std::deque<PageFileChoice> choices;
};

TEST(WriteOutCommand, WritesTheChosenPagesAndKeepsTheAllFlag) {
  PageFileSession s;
  // The name is given without an extension; the request below is expected to show part.vka.
  s.chooser.choices.push_back(Files{s.f.sandbox.File("part")});
  // Pages 2 to 3, with the flag for all pages off, although the option set next makes the dialog
  // start with it on.
  s.choices.push_back({{2, 3, 0}, false});
  s.f.options.SetWriteOutAllPages(1);
  ASSERT_TRUE(commands::WriteOutCommand(s.Parts()));

  ASSERT_EQ(s.chooser.calls.size(), 1u);
  EXPECT_EQ(s.chooser.calls[0].mode, kSelectWriteOut);
  EXPECT_EQ(s.chooser.calls[0].initial_path, s.f.sandbox.File(""));
  ASSERT_EQ(s.requests.size(), 1u);
  const PageFileRequest& r = s.requests[0];
  EXPECT_EQ(r.first_name, "book.vka");
  EXPECT_EQ(r.second_name, "part.vka");
  // The range offered runs from the caret's page, 2, to the last page, 4.
  EXPECT_EQ(r.from, 2u);
  EXPECT_EQ(r.to, 4u);
  EXPECT_TRUE(r.all);
  EXPECT_FALSE(r.before_page);

  std::string written = ReadFile(s.f.sandbox.File("part.vka"));
  Lines pages = Pages(2, 3);
  // The four characters just after the 504 spaces given to the header are expected to be 0002; the
  // rest must match what VkaOf builds.
  EXPECT_EQ(written, VkaOf(8, 3, pages).replace(504, 4, "0002"));
  // The option was 1 before the dialog and takes over the answer, false.
  EXPECT_EQ(s.f.options.WriteOutAllPages(), 0);
  // Writing pages to another file does not count as a change to the book.
  EXPECT_FALSE(s.f.document.marks().modified);
}

TEST(WriteOutCommand, OverwriteQuestionAndExtensions) {
  const struct {
    const char* name;
    Files chosen;
    std::optional<MessageAnswer> answer;
    size_t file_dialogs;
    size_t range_dialogs;
  } cases[] = {
      {"another extension stops silently", {"notes.txt"}, std::nullopt, 1, 0},
      {"an existing file, Yes", {"old.vka"}, MessageAnswer::kYes, 1, 1},
      {"an existing file, No: choose again", {"old.vka"}, MessageAnswer::kNo, 2, 0},
      {"an existing file, Cancel", {"old.vka"}, MessageAnswer::kCancel, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageFileSession s;
    WriteFile(s.f.sandbox.File("old.vka"), "old");
    s.chooser.choices.push_back(Files{s.f.sandbox.File(c.chosen[0])});
    // Ends the second file dialog, which comes up only after No; without No this entry stays
    // unused.
    s.chooser.choices.push_back(std::nullopt);
    if (c.answer) s.messages.answers.push_back(*c.answer);
    commands::WriteOutCommand(s.Parts());
    EXPECT_EQ(s.chooser.calls.size(), c.file_dialogs);
    EXPECT_EQ(s.requests.size(), c.range_dialogs);
    // A case without an answer expects no question at all, as the wrong extension stops the
    // command first.
    EXPECT_EQ(s.messages.shown.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(s.messages.shown[0].text, "同じ名前のファイルがあります。上書きしますか？");
      EXPECT_EQ(s.messages.shown[0].buttons, MessageButtons::kYesNoCancel);
    }
    EXPECT_EQ(ReadFile(s.f.sandbox.File("old.vka")), "old");  // the range dialog was cancelled
  }
}

// The range dialog offers all three pages of the other file, and the caret's page, 2, as the place
// to insert.
TEST(InsertFileCommand, InsertsTheChosenPagesBeforeThePageAsked) {
  PageFileSession s;
  WriteFile(s.f.sandbox.File("other.vka"), VkaOf(8, 3, Pages(7, 9)));
  s.chooser.choices.push_back(Files{s.f.sandbox.File("other")});
  s.choices.push_back({{1, 3, 2}, true});  // "all", before page 2
  ASSERT_TRUE(commands::InsertFileCommand(s.Parts()));

  ASSERT_EQ(s.requests.size(), 1u);
  const PageFileRequest& r = s.requests[0];
  EXPECT_EQ(r.first_name, "other.vka");
  EXPECT_EQ(r.second_name, "book.vka");
  EXPECT_EQ(r.from, 1u);
  EXPECT_EQ(r.to, 3u);
  EXPECT_EQ(r.offered_pages, 3u);
  EXPECT_EQ(r.before_page, std::optional<size_t>(2));
  EXPECT_EQ(r.document_pages, 4u);
  EXPECT_EQ(s.f.options.InsertAllPages(), 1);

  // Page 1 stays in front, pages 7 to 9 follow, and the old pages 2 to 4 move behind them.
  Lines expected = Pages(1, 1);
  for (const std::string& line : Pages(7, 9)) expected.push_back(line);
  for (const std::string& line : Pages(2, 4)) expected.push_back(line);
  EXPECT_EQ(s.f.Lines(), expected);
  EXPECT_TRUE(s.f.document.marks().modified);
}

// The open book has 8 cells and 3 lines a page. A difference in cells is asked about before one in
// lines, and No at either ends the command before the range dialog.
TEST(InsertFileCommand, QuestionsBeforeTheRange) {
  const struct {
    const char* name;
    // Only null or not null matters here; the text itself is not used.
    const char* file;  // written as other.vka unless null
    unsigned cells, per_page;
    std::vector<MessageAnswer> answers;
    std::vector<std::string> texts_start;  // the messages shown, by their start
    bool dialog;
  } cases[] = {
      {"no such file", nullptr, 8, 3, {}, {"ファイルが見つかりません。"}, false},
      {"other cells, No", "x", 10, 3, {MessageAnswer::kNo}, {"マス数が一致しません。\n"}, false},
      {"other cells and lines, Yes then No",
       "x",
       10,
       4,
       {MessageAnswer::kYes, MessageAnswer::kNo},
       {"マス数が一致しません。\n", "行数が一致しません。\n"},
       false},
      {"other lines, Yes", "x", 8, 4, {MessageAnswer::kYes}, {"行数が一致しません。\n"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageFileSession s;
    if (c.file) WriteFile(s.f.sandbox.File("other.vka"), VkaOf(c.cells, c.per_page, Pages(7, 7)));
    s.chooser.choices.push_back(Files{s.f.sandbox.File("other.vka")});
    for (MessageAnswer a : c.answers) s.messages.answers.push_back(a);
    commands::InsertFileCommand(s.Parts());
    ASSERT_EQ(s.messages.shown.size(), c.texts_start.size());
    for (size_t i = 0; i < c.texts_start.size(); ++i) {
      // With start position 0, rfind can match only at the beginning, so this tests how the
      // message starts.
      EXPECT_EQ(s.messages.shown[i].text.rfind(c.texts_start[i], 0), 0u)
          << s.messages.shown[i].text;
      EXPECT_EQ(s.messages.shown[i].caption, "ろーぼ - book.vka");
    }
    EXPECT_EQ(s.requests.size(), c.dialog ? 1u : 0u);
    // The body stays as it was in every case: where the range dialog is reached, no choice is
    // queued, so it is cancelled.
    EXPECT_EQ(s.f.Lines(), Pages(1, 4));
  }
}

TEST(PageFileCommands, PagesMovedToAnotherBookAndBack) {
  PageFileSession a;
  a.chooser.choices.push_back(Files{a.f.sandbox.File("moved.vka")});
  a.choices.push_back({{2, 3, 0}, false});
  ASSERT_TRUE(commands::WriteOutCommand(a.Parts()));

  // Another book takes them before its first page, then gives them back.
  PageFileSession b;
  // Replaces the session's usual four pages with pages 5 and 6.
  b.f.Set({8, 3, true, 20}, Pages(5, 6));
  // Each session has its own sandbox, so the file must be copied across before the second book can
  // choose it.
  std::filesystem::copy_file(a.f.sandbox.File("moved.vka"), b.f.sandbox.File("moved.vka"));
  b.chooser.choices.push_back(Files{b.f.sandbox.File("moved.vka")});
  b.choices.push_back({{1, 2, 0}, true});
  ASSERT_TRUE(commands::InsertFileCommand(b.Parts()));
  b.chooser.choices.push_back(Files{b.f.sandbox.File("back.vka")});
  // The inserted pages are now pages 1 and 2 of this book, so that is the range to write back.
  b.choices.push_back({{1, 2, 0}, false});
  ASSERT_TRUE(commands::WriteOutCommand(b.Parts()));

  // The files must be equal down to the header, although the pages were numbers 2 and 3 in the
  // first book and 1 and 2 in the second.
  EXPECT_EQ(ReadFile(b.f.sandbox.File("back.vka")), ReadFile(a.f.sandbox.File("moved.vka")));
  Lines expected = Pages(2, 3);
  for (const std::string& line : Pages(5, 6)) expected.push_back(line);
  EXPECT_EQ(b.f.Lines(), expected);
}

TEST(PageFileCommands, TheWorkFileShowsNoName) {
  EXPECT_EQ(commands::ShownFileName("/x/__VKA.TMP"), "");
  EXPECT_EQ(commands::ShownFileName("/x/y/book.vka"), "book.vka");
}

}  // namespace
}  // namespace rovo::testing
