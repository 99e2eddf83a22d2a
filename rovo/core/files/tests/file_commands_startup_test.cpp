/*
 * Checks how an editor process starts: the command line is parsed into a kind with path, page and
 * line, and StartUp then loads a file, makes an untitled book, imports a PEF, hands a text over
 * for transcription, or ends the process because another editor shows the file. Some tests feed an
 * argument recorded by one command back into StartUp, so both ends of the hand-over have to agree.
 * Others cover copies left by cut-off rewrites, the folder of new books, and the start of outside
 * programs. Several change state of the whole process, such as HOME or the current folder, and put
 * it back.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/safety_copies.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/left_safety_copies.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/files/tests/file_commands_fixture.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::testing {
namespace {

// Page and line are split off whether the quotes close before or after them. Values that are not
// numbers are still cut from the path but count as 0. A dash with an unknown letter, or "-T"
// without a path, falls back to a new book.
TEST(CommandLine, FormsAndQuotes) {
  using K = CommandLine::Kind;
  struct Case {
    const char* text;
    K kind;
    const char* path;
    int page, line;
  } cases[] = {
      {"", K::kEmpty, "", 0, 0},
      {"  ", K::kEmpty, "", 0, 0},
      {"-N", K::kNew, "", 0, 0},
      {"-anything", K::kNew, "", 0, 0},
      {"/d/book.vka", K::kFile, "/d/book.vka", 0, 0},
      {"/d/my book.vka", K::kFile, "/d/my book.vka", 0, 0},
      {"\"/d/my book.vka\"", K::kFile, "/d/my book.vka", 0, 0},
      {"/d/book.vka,3,5", K::kFile, "/d/book.vka", 3, 5},
      {"\"/d/my book.vka\",3,5", K::kFile, "/d/my book.vka", 3, 5},
      {"\"/d/book.vka,3,5\"", K::kFile, "/d/book.vka", 3, 5},
      {"/d/book.vka,x,y", K::kFile, "/d/book.vka", 0, 0},
      {"-T/d/my text.txt", K::kTranscribe, "/d/my text.txt", 0, 0},
      {"-T\"/d/my text.txt\"", K::kTranscribe, "/d/my text.txt", 0, 0},
      {"-T", K::kNew, "", 0, 0},
      {"-P/d/my book.pef", K::kPef, "/d/my book.pef", 0, 0},
  };
  for (const Case& c : cases) {
    CommandLine parsed = ParseCommandLine(c.text);
    EXPECT_EQ(parsed.kind, c.kind) << c.text;
    EXPECT_EQ(parsed.path, c.path) << c.text;
    EXPECT_EQ(parsed.page, c.page) << c.text;
    EXPECT_EQ(parsed.line, c.line) << c.text;
  }
  // A path with a blank that was not quoted arrives as two arguments; joining them with a blank
  // gives the path back.
  EXPECT_EQ(JoinArguments({"/d/my", "book.vka"}), "/d/my book.vka");
}

using StartUpTest = FileCommandsTest;

// Copies left by rewrites in place that were cut off, by writers now gone:
// one whose book is whole again goes unasked; one whose book differs is
// offered with both names, kept on No and removed on Yes.
TEST_F(StartUpTest, OldContentLeftByACutOffRewriteIsOfferedAtTheStart) {
  const std::string whole = Book("whole.vka"), cut = Book("cut.vka");
  const pid_t gone = fork();
  // The copies have to come from a process that no longer exists, since only those count as left
  // over; hence the child. It makes no gtest checks, as their results would stay in its own
  // memory, and reports through its exit status.
  if (gone == 0) {
    platform::SafetyCopy kept;
    platform::FileError error;
    const bool ok =
        platform::KeepSafetyCopy(whole, kept, error) && platform::KeepSafetyCopy(cut, kept, error);
    // Leaves without running exit handlers or flushing output buffers inherited from the parent,
    // which would otherwise be written twice. Returning would run the rest of the tests in the
    // child as well.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  // Besides giving the status, the wait reaps the child, so its process number is really gone
  // before the left copies are listed.
  ASSERT_EQ(waitpid(gone, &status, 0), gone);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Book("cut.vka", {"half"});  // the rewrite that was cut off
  const std::vector<platform::LeftCopy> left = platform::LeftSafetyCopies();
  ASSERT_EQ(left.size(), 2u);
  // Picks the copy by its target, since the test does not rely on the order of the list.
  const platform::SafetyCopy cut_copy = (left[0].kept.target == cut ? left[0] : left[1]).kept;
  // No has to come first, as it keeps the copy the Yes round needs. Two copies go in and only one
  // is left after No: the one for whole.vka, equal to its book, was cleared without a question.
  for (MessageAnswer answer : {MessageAnswer::kNo, MessageAnswer::kYes}) {
    messages.shown.clear();
    messages.answers = {answer};
    if (answer == MessageAnswer::kNo) {
      commands.StartUp(ParseCommandLine("-N"));  // the start is where it is asked
    } else {
      // Called directly, so the second round tests the offer alone without starting the window
      // again.
      OfferLeftSafetyCopies(messages);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, LeftSafetyCopyQuestion(cut, cut_copy.copy));
    EXPECT_NE(messages.shown[0].text.find(cut), std::string::npos);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::kYesNo);
    EXPECT_EQ(platform::LeftSafetyCopies().size(), answer == MessageAnswer::kNo ? 1u : 0u);
  }
}

TEST_F(StartUpTest, PathPageAndLineOpenTheFileAndCentreTheLine) {
  // 80 lines at 25 a page are more than three pages, so page 3 exists. The two numbers reach the
  // window as typed, without conversion.
  const std::string book = Book("book.vka", Files(80, "AB"));
  EXPECT_EQ(commands.StartUp(ParseCommandLine(book + ",3,5")), StartUpOutcome::kRunning);
  EXPECT_EQ(window.path, book);
  EXPECT_EQ(window.centred, std::make_pair(3, 5));
  EXPECT_EQ(editors.current_folder, FolderOf(book));
  EXPECT_FALSE(commands.Untitled());
}

TEST_F(StartUpTest, ATextToTranscribeGivesAnUntitledBookAndTranscribesIt) {
  // The menu command: the text chosen with the file-select dialog goes to a
  // new editor, as a new book opens.
  chooser.choices.push_back(Files{"/d/my text.txt"});
  commands.TranscribeText();
  ASSERT_EQ(chooser.calls.size(), 1u);
  EXPECT_EQ(chooser.calls[0].mode, kSelectTranscribeText);
  // The path follows "-T" with its blank and without quotes; it is one argument, so nothing splits
  // it.
  EXPECT_EQ(editors.started, Files{"-T/d/my text.txt"});
  chooser.choices.push_back(std::nullopt);
  commands.TranscribeText();
  EXPECT_EQ(editors.started.size(), 1u);  // cancelled: nothing starts

  // That editor's start: an untitled book, then the transcription.
  EXPECT_EQ(commands.StartUp(ParseCommandLine(editors.started[0])), StartUpOutcome::kRunning);
  // The text is only handed to the window, so the book is still untouched when StartUp returns.
  EXPECT_TRUE(commands.Untitled());
  EXPECT_NE(window.path.find(kUntitledStem), std::string::npos);
  EXPECT_EQ(window.transcribed, Files{"/d/my text.txt"});
}

TEST_F(StartUpTest, APefChosenToOpenBecomesAnUntitledBookInAnEditorOfItsOwn) {
  const std::string pef = sandbox.File("book.pef");
  std::ofstream(pef, std::ios::binary)
      << "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\">"
         "<head><meta xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>T</dc:title>"
         "</meta></head><body><volume cols=\"6\" rows=\"2\" rowgap=\"0\" duplex=\"false\">"
         "<section><page><row>⠁⠃</row></page><page><row>⠉</row></page></section></volume>"
         "</body></pef>";
  chooser.choices.push_back(Files{pef});
  commands.OpenWithChooser();
  ASSERT_EQ(editors.started, Files{"-P" + pef});

  // The recorded argument goes through the parser, as it would in the new process, so a change to
  // the "-P" form on one side only is noticed.
  EXPECT_EQ(commands.StartUp(ParseCommandLine(editors.started[0])), StartUpOutcome::kRunning);
  // No file of its own: a save asks for a name, never writing over the PEF.
  EXPECT_EQ(commands.OwnFile(), "");
  EXPECT_NE(window.path.find(kUntitledStem), std::string::npos);
  EXPECT_EQ(document.Layout().cells_per_line, 6u);
  EXPECT_EQ(Line(0), "AB");
  EXPECT_EQ(Line(2), "C");
  // Compares the first character only, so whatever the field holds after it does not matter.
  EXPECT_EQ(catalog.fields[CatalogRecord::kTitle].substr(0, 1), "T");
  // Modified, so that closing asks to save it, under a name of its own.
  EXPECT_TRUE(document.marks().modified);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartUpTest, APefThatIsNoBookIsSaidAndLeavesTheNewBook) {
  const std::string pef = sandbox.File("bad.pef");
  // Well-formed XML whose root has the right name but another namespace, so the refusal has to
  // come from the namespace check. The second text looked for in the message names that reason.
  std::ofstream(pef, std::ios::binary) << "<pef xmlns=\"urn:other\"/>";
  EXPECT_EQ(commands.StartUp(ParseCommandLine("-P" + pef)), StartUpOutcome::kRunning);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("PEFファイルを読み込めません。"), std::string::npos);
  EXPECT_NE(messages.shown[0].text.find("名前空間"), std::string::npos);
  EXPECT_TRUE(commands.Untitled());
  // A failed import leaves no mark behind, so closing this window does not ask to save an empty
  // book.
  EXPECT_FALSE(document.marks().modified);
}

TEST_F(StartUpTest, AFileAnotherEditorShowsRaisesItAndEndsThisProcess) {
  const std::string book = Book("book.vka");
  editors.showing.insert(book);
  EXPECT_EQ(commands.StartUp(ParseCommandLine(book)), StartUpOutcome::kEndProcess);
  EXPECT_EQ(editors.raised, Files{book});
  // The process ends before the window gets a name, so no untitled number is used up either.
  EXPECT_EQ(window.path, "");
}

TEST_F(StartUpTest, ARelativePathIsFoundFromTheCurrentFolder) {
  const std::string book = Book("book.vka");
  const auto before = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back before the check; later
  // tests would otherwise run from this sandbox.
  std::filesystem::current_path(sandbox.File(""));
  commands.StartUp(ParseCommandLine("book.vka"));
  std::filesystem::current_path(before);
  // The window has to hold the full path, because the relative one stops being valid as soon as
  // the current folder changes.
  EXPECT_EQ(window.path, book);
}

TEST_F(StartUpTest, AMissingFileLeavesANamedNewDocument) {
  commands.StartUp(ParseCommandLine(sandbox.File("gone.vka")));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(window.path, sandbox.File("NewVekaFile1.vka"));
  EXPECT_TRUE(commands.Untitled());
}

// Only resume setting 0 with the file shown nowhere else reopens it. When another editor shows it,
// that editor is not raised, unlike with a path on the command line, and this window gets a new
// book.
TEST_F(StartUpTest, AnEmptyCommandLineReopensTheLastFileOnlyWhenResumingAndFree) {
  const std::string last = Book("last.vka");
  options.SetLastDocumentPath(last);
  struct Case {
    int resume;
    bool shown_elsewhere;
    bool reopened;
  } cases[] = {{0, false, true}, {1, false, false}, {0, true, false}};
  for (const Case& c : cases) {
    options.SetResumeMode(c.resume);
    editors.showing.clear();
    if (c.shown_elsewhere) editors.showing.insert(last);
    window.path.clear();
    commands.StartUp(ParseCommandLine(""));
    EXPECT_EQ(window.path == last, c.reopened) << c.resume << c.shown_elsewhere;
    EXPECT_TRUE(editors.raised.empty());
  }
  // A last file that is gone is passed over silently, whereas a missing file named on the command
  // line is reported: here the user did not ask for it.
  options.SetLastDocumentPath(sandbox.File("gone.vka"));
  options.SetResumeMode(0);
  commands.StartUp(ParseCommandLine(""));
  EXPECT_TRUE(commands.Untitled());
  EXPECT_TRUE(messages.shown.empty());
}

// A home of the test's own: a new book makes its document folder there.
class HomeInSandbox {
 public:
  explicit HomeInSandbox(const std::string& home) {
    // Copied into a string before setenv runs, since the pointer from getenv may not outlive a
    // change of the variable.
    if (const char* h = std::getenv("HOME")) old_ = h;
    setenv("HOME", home.c_str(), 1);
  }
  // Done in the destructor, so HOME also comes back when an ASSERT leaves the test early.
  ~HomeInSandbox() { setenv("HOME", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST_F(StartUpTest, UntitledDocumentsAreNumberedFromTheSharedCounter) {
  // Has to be in place before the data folder is emptied: the default folder is then made under
  // HOME, which would be the real one of whoever runs the tests.
  HomeInSandbox home(sandbox.root());
  editors.next_untitled = 7;
  StartUntitled();
  EXPECT_EQ(window.path, sandbox.File("NewVekaFile7.vka"));
  options.SetDataFolder("");
  // The counter goes on from 7 to 8 although the folder is another one; numbers are not counted
  // per folder.
  StartUntitled();
  EXPECT_EQ(window.path, DefaultDataFolder() + "NewVekaFile8.vka");
  EXPECT_TRUE(commands.Untitled());
}

// The folder in a new book's title is there, and the save and open dialogs
// start in it; one that cannot be made gives way to the home folder.
TEST_F(StartUpTest, ANewBooksFolderIsMadeAndTheDialogsStartThere) {
  HomeInSandbox home(sandbox.root());
  struct Case {
    std::string data_folder;  // the setting
    std::string named_in;     // the folder of the new book's name
  } cases[] = {
      {"", sandbox.root() + "/VkaData/"},
      {sandbox.File("books/new"), sandbox.File("books/new/")},
      {sandbox.File("plain.txt/sub"), sandbox.root() + "/"},  // under a file: cannot be made
  };
  // An ordinary file where the third case needs a folder, so making "sub" under it must fail and
  // the home folder is used.
  std::ofstream(sandbox.File("plain.txt")) << "x";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data_folder);
    options.SetDataFolder(c.data_folder);
    // The checks below go by index, so calls from the round before must not stay in the list.
    chooser.calls.clear();
    StartUntitled();
    EXPECT_EQ(FolderWithSeparator(window.path), c.named_in);
    EXPECT_TRUE(std::filesystem::is_directory(c.named_in));
    // Nothing is scripted, so both dialogs are cancelled and the window stays new for the second
    // one.
    commands.Save(SaveDialog::kFileSelect);
    commands.OpenWithChooser();
    ASSERT_EQ(chooser.calls.size(), 2u);
    // The save dialog gets the bare folder here because nothing was typed; after an edit it gets
    // the full untitled name.
    EXPECT_EQ(chooser.calls[0].initial_path, c.named_in);
    EXPECT_EQ(chooser.calls[1].initial_path, c.named_in);
  }
}

TEST(FileCommandNames, PrintCopyAndStartFailures) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 0 has to come out as 01. The
  // one-digit day, hour, minute and second check the padding to two digits, which keeps the stamp
  // at 14 digits.
  t.tm_year = 2024 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 9;
  t.tm_hour = 7;
  t.tm_min = 5;
  t.tm_sec = 3;
  EXPECT_EQ(PrintCopyPath(t), PrintCopyFolder() + "_TmpVka20240109070503.vka");

  // Codes 2 and 11 share one text. The program's name goes only into the texts for 2, 8 and 11,
  // and 0 gives a general memory message.
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {0, "システムのメモリが足りない可能性があります。"},
      {2, "ROREREVが見つかりませんでした。"},
      {3, "パスが見つかりませんでした。"},
      {4, "オープンしているファイルが多すぎます。"},
      {8, "メモリ不足のためROREREVを起動できませんでした。"},
      {11, "ROREREVが見つかりませんでした。"},
  };
  for (const Case& c : cases) EXPECT_EQ(StartFailureText(c.code, "ROREREV"), c.text) << c.code;
}

TEST(SpawnProgram, ArgumentsReachTheProgramWholeAndNoShellReadsThem) {
  Sandbox sandbox;
  // One file name with blanks, a semicolon, quotes, a dollar sign and backticks. A shell would
  // split it and run parts of it; passed as one argument it comes out as one file with exactly
  // this name.
  const std::string odd = sandbox.File("a b; touch \"$HOME\" `x`.vka");
  platform::SpawnResult started = platform::SpawnProgram("/usr/bin/touch", {odd});
  ASSERT_TRUE(started.started());
  // Values above 31 mean the program started; the failure codes that StartFailureText turns into
  // words lie below that.
  EXPECT_GT(StartResultCode(started), 31);
  // The spawn does not wait for the program to finish, so the file may come later: 200 tries of 10
  // ms allow it two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(odd); ++i) usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(odd));
  // Exactly one entry: a name split at its blanks would have left other files or none here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.File("")),
                          std::filesystem::directory_iterator()),
            1);

  platform::SpawnResult missing = platform::SpawnProgram(sandbox.File("no-such-program"), {});
  EXPECT_FALSE(missing.started());
  // 2 is the code whose text says the program was not found, so a missing program gets the fitting
  // message.
  EXPECT_EQ(StartResultCode(missing), 2);
}

}  // namespace
}  // namespace rovo::testing
