/*
 * Checks where a path ends up when the user opens it through a dialog, the recent files, a drop or
 * the command line. A file shown by another editor is raised there, an untouched new window loads
 * the file itself, and a window already in use starts another editor with the path as its
 * argument. The window's own file is reloaded, after a question where there are changes to lose.
 * The tests script the choices and answers first, run one command, then read the recorded raises,
 * starts and messages together with the window's path and the document's lines. Later tests cover
 * refused files, remembered positions and recovery copies.
 */
#include "rovo/core/files/tests/file_commands_fixture.h"

#include <filesystem>
#include <functional>

#include "rovo/core/document/recovery.h"
#include "rovo/core/document/vka_file.h"

namespace rovo::testing {
namespace {

using OpenTest = FileCommandsTest;

TEST_F(OpenTest, AFileAnotherEditorShowsRaisesThatEditorAndStartsNothing) {
  StartUntitled();
  const std::string book = Book("book.vka");
  // Marked as shown only after this window has started, so the raise can come from the open
  // command alone.
  editors.showing.insert(book);
  chooser.choices.push_back(Files{book});
  commands.OpenWithChooser();
  EXPECT_EQ(editors.raised, Files{book});
  EXPECT_TRUE(editors.started.empty());
  EXPECT_TRUE(commands.Untitled()) << "the untouched window stays as it was";
  // The number is the first one the shared counter gives, so the window was neither renamed nor
  // numbered again.
  EXPECT_EQ(window.path, sandbox.File("NewVekaFile1.vka"));
}

TEST_F(OpenTest, AnUntouchedWindowLoadsTheFileAndOneKeystrokeLaterANewProcessStarts) {
  StartUntitled();
  const std::string first = Book("first.vka");
  chooser.choices.push_back(Files{first});
  commands.OpenWithChooser();
  EXPECT_EQ(window.path, first);
  EXPECT_EQ(Line(1), "CD");
  EXPECT_TRUE(editors.started.empty());
  EXPECT_EQ(editors.recent, Files{first});

  // A second fresh window, typed into once.
  RecordedWindow other_window;
  // Has its own document, catalog and window but shares options, messages, chooser and editors
  // with the first, as two processes share settings and desktop. The shared counter therefore
  // gives this window number 2.
  BrailleDocument other(options);
  CatalogRecord other_catalog;
  FileCommands other_commands({other, other_catalog, messages, chooser, editors, other_window});
  other_commands.StartUp(ParseCommandLine("-N"));
  other.InitEmpty();
  EXPECT_EQ(other_window.path, sandbox.File("NewVekaFile2.vka"));
  // This one edit decides the outcome: without it the window would load second.vka itself, as the
  // first window did with first.vka.
  other.PutLine(0, "A", PutHow::kReplace);
  const std::string second = Book("second.vka");
  chooser.choices.push_back(Files{second});
  other_commands.OpenWithChooser();
  EXPECT_EQ(editors.started, Files{second}) << "the path is the one argument, unquoted";
  EXPECT_EQ(other_window.path, sandbox.File("NewVekaFile2.vka"));
}

// In the first round a.vka goes into the untouched window and notes.txt ends the run, so c.VKA is
// never reached. In the second round the window has a file, so c.VKA goes to a new editor and
// a.vka, now the window's own, brings the reload question. The text file itself gives no message:
// the one counted at the end is that question.
TEST_F(OpenTest, ChosenFilesOpenInOrderUntilOneIsNotAVkaFile) {
  StartUntitled();
  const std::string a = Book("a.vka"), c = Book("c.VKA");
  chooser.choices.push_back(Files{a, sandbox.File("notes.txt"), c});
  commands.OpenWithChooser();
  EXPECT_EQ(window.path, a);
  EXPECT_TRUE(editors.started.empty()) << "c.VKA comes after the text file";

  chooser.choices.push_back(Files{c, a});
  commands.OpenWithChooser();
  EXPECT_EQ(editors.started, Files{c}) << "upper-case extension opens; own file asks";
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kReloadQuestion);
  EXPECT_EQ(messages.shown[0].caption, "");
}

TEST_F(OpenTest, ReopeningTheOwnFileReloadsOnlyOnYes) {
  const std::string book = Book("book.vka");
  StartWith(book);
  TypeLine("ZZ");
  // No has to come first: it leaves "ZZ" in place, so the Yes round still has a change to discard.
  // After a Yes the line would read "AB" and a No could no longer be told from a reload.
  for (MessageAnswer answer : {MessageAnswer::kNo, MessageAnswer::kYes}) {
    messages.answers.push_back(answer);
    chooser.choices.push_back(Files{book});
    commands.OpenWithChooser();
    EXPECT_EQ(Line(0), answer == MessageAnswer::kYes ? "AB" : "ZZ");
  }
  EXPECT_TRUE(editors.started.empty());
  EXPECT_TRUE(editors.raised.empty());
}

// No choice is scripted, so both dialogs are cancelled and only their recorded calls count. The
// book lies directly in the data folder, which is why both starting paths are the same. The
// last-document path is set even though the second dialog chose nothing.
TEST_F(OpenTest, TheOpenDialogStartsInTheDataFolderOrTheFilesFolder) {
  StartUntitled();
  commands.OpenWithChooser();
  StartWith(Book("book.vka"));
  commands.OpenWithChooser();
  ASSERT_EQ(chooser.calls.size(), 2u);
  EXPECT_EQ(chooser.calls[0].mode, 0);
  EXPECT_EQ(chooser.calls[0].initial_path, sandbox.File(""));
  EXPECT_EQ(chooser.calls[1].initial_path, sandbox.File(""));
  EXPECT_EQ(options.LastDocumentPath(), sandbox.File("book.vka"))
      << "a titled window remembers its file before the dialog";
}

TEST_F(OpenTest, RecentFilesAskOnlyWhenTheOwnFileIsModified) {
  const std::string book = Book("book.vka"), other = Book("other.vka");
  StartWith(book);
  editors.recent = {book, other};
  // The own file counts as shown, as it would on a real desktop. While it is unmodified the raise
  // wins; once it is modified the question has to come before any raise.
  editors.showing.insert(book);  // this window's own title

  commands.OpenRecent(0);
  EXPECT_EQ(editors.raised, Files{book}) << "unmodified: the window is just raised";
  commands.OpenRecent(1);
  EXPECT_EQ(editors.started, Files{other});
  commands.OpenRecent(3);
  EXPECT_EQ(editors.started.size(), 1u) << "an empty entry opens nothing";

  TypeLine("ZZ");
  // Set again so that index 0 is surely the own book, whatever the opens above did to the list's
  // order.
  editors.recent = {book, other};
  messages.answers.push_back(MessageAnswer::kYes);
  commands.OpenRecent(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kReloadQuestion);
  EXPECT_EQ(Line(0), "AB");
}

// Unlike the file-select dialog, a drop passes over a name that does not fit and goes on: b.vka is
// still opened after notes.txt. It is also stricter about case, so x.VKA is skipped where the
// dialog would take c.VKA. The first file that fits fills the untouched window and the next one
// needs an editor of its own.
TEST_F(OpenTest, DroppedFilesWithTheDocumentExtensionAreDispatched) {
  StartUntitled();
  const std::string a = Book("a.vka"), b = Book("b.vka");
  commands.OpenDropped({sandbox.File("x.VKA"), a, sandbox.File("notes.txt"), b});
  EXPECT_EQ(window.path, a) << "the extension is compared letter for letter";
  EXPECT_EQ(editors.started, Files{b});
}

TEST_F(OpenTest, AMissingFileIsReportedAndTheWindowStaysUntouched) {
  StartUntitled();
  const std::string missing = sandbox.File("gone.vka");
  chooser.choices.push_back(Files{missing});
  commands.OpenWithChooser();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, std::string(kFileNotFoundText) + missing);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kInformation);
  // This message carries the window's title, still the untitled name, whereas the reload question
  // has an empty caption.
  EXPECT_EQ(messages.shown[0].caption, "ろーぼ V1.04－" + sandbox.File("NewVekaFile1.vka"));
  EXPECT_TRUE(commands.Untitled());
  // A path enters the recent files only after a successful load, so a mistyped name does not push
  // out a real entry.
  EXPECT_TRUE(editors.recent.empty());
}

// Caps Lock on while typing a name: the one file that matches it with letter
// case ignored is opened; no match, or more than one, is a missing file, said
// by this window with no other editor started for it.
TEST_F(OpenTest, ATypedNameInCapitalsOpensTheOneFileThatMatchesIgnoringCase) {
  const std::string day = Book("day1.vka");
  // These two names differ only in case, so they need a file system that tells case apart.
  // "TWIN.VKA" equals neither of them exactly and matches both with case ignored.
  Book("Twin.vka");
  Book("twin.VKA");
  struct Case {
    std::string typed;
    std::string opened;  // "" when it is said to be missing
  } cases[] = {
      {sandbox.File("DAY1.VKA"), day},
      {sandbox.File("Day1.vka"), day},
      {sandbox.File("TWIN.VKA"), ""},  // two match: no guess
      {sandbox.File("NONE.VKA"), ""},
  };
  // With a file of its own the window cannot take the opened one, so each hit shows up in
  // editors.started under its spelling on disk, and a miss shows up as no start at all.
  const std::string own = Book("own.vka");
  commands.StartUp(ParseCommandLine(own));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.shown.clear();
    editors.started.clear();
    chooser.choices.push_back(Files{c.typed});
    commands.OpenWithChooser();
    if (c.opened.empty()) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, std::string(kFileNotFoundText) + c.typed);
      EXPECT_TRUE(editors.started.empty()) << "no editor left behind for a missing file";
    } else {
      EXPECT_TRUE(messages.shown.empty());
      EXPECT_EQ(editors.started, Files{c.opened});
    }
  }
  // From the command line as well.
  window.path.clear();
  // Here the window loads the file itself, and its path has to be the name on disk, not the typed
  // capitals; a later save would otherwise make a second file.
  commands.StartUp(ParseCommandLine(sandbox.File("DAY1.VKA")));
  EXPECT_EQ(window.path, day);
}

TEST_F(OpenTest, ARefusedFileNeverBecomesTheWindowsFile) {
  // Saving would otherwise write the window's document over the user's file.
  const std::string broken = sandbox.File("broken.vka");
  // The first text is far shorter than the 514-byte header. The second has the full length but
  // "xx" where Book() writes the 32 cells, so the length alone does not make a book.
  const std::string refused[] = {"short", std::string(504, ' ') + "0001xx25\r\nAB\r\n"};
  for (const std::string& bytes : refused) {
    // An output stream opened without append truncates the file, so the second text does not keep
    // bytes of the first. The temporary is closed at the end of the statement, before the file is
    // opened for reading.
    std::ofstream(broken, std::ios::binary) << bytes;
    const std::string book = Book("book.vka");
    StartWith(book);
    // StartWith runs in each round, so messages of the earlier round have to go before the count
    // of one is checked.
    messages.shown.clear();
    EXPECT_FALSE(commands.OpenHere(broken));
    EXPECT_EQ(window.path, book);
    EXPECT_EQ(Line(0), "AB") << "the window keeps its book";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, broken + "\n\r" + kNotVkaReason);

    StartUntitled();
    // Read from the window instead of written out, because the counter moves on with each
    // StartUntitled and the second round has another number.
    const std::string untitled_name = window.path;
    EXPECT_FALSE(commands.OpenHere(broken));
    EXPECT_TRUE(commands.Untitled());
    EXPECT_EQ(window.path, untitled_name);
  }
}

TEST_F(OpenTest, TheRememberedPositionComesBackWhenItFitsTheBook) {
  struct Case {
    DocumentPosition stored;
    DocumentPosition shown;
  } cases[] = {
      {{2, 5, 1}, {2, 5, 1}},   // fits
      {{6, 0, 0}, {0, 0, 1}},   // top line past the end
      {{4, 3, 3}, {0, 0, 1}},   // caret row past the end
      {{-1, 0, 0}, {0, 0, 1}},  // damaged settings
  };
  Files lines(6, "AB");
  const std::string book = Book("book.vka", lines);
  for (const Case& c : cases) {
    options.SetPosition(book, c.stored);
    commands.OpenHere(book);
    EXPECT_EQ(document.GetTopLine(), size_t(c.shown.top_line)) << c.stored.top_line;
    EXPECT_EQ(document.CursorColumn(), unsigned(c.shown.caret_column));
    EXPECT_EQ(document.CursorRow(), unsigned(c.shown.caret_row));
    // Read back after the open, so it shows what the open stored and not what the test put in.
    // Without the mending, the bad position would return at each open.
    DocumentPosition kept;
    options.Position(book, kept);
    EXPECT_EQ(kept.top_line, c.shown.top_line) << "a bad position is stored back mended";
  }
}

TEST_F(OpenTest, RememberFileStateKeepsTheLastFileAndItsPlace) {
  const std::string book = Book("book.vka", Files(10, "AB"));
  StartWith(book);
  document.SetTopLine(4);
  document.SetCaret(7, 2);
  commands.RememberFileState();
  EXPECT_EQ(options.LastDocumentPath(), book);
  DocumentPosition pos;
  ASSERT_TRUE(options.Position(book, pos));
  EXPECT_EQ(pos.top_line, 4);
  EXPECT_EQ(pos.caret_column, 7);
  EXPECT_EQ(pos.caret_row, 2);

  options.SetResumeMode(2);
  commands.OpenHere(book);
  EXPECT_EQ(document.GetTopLine(), 0u) << "resume setting 2 starts at the top";
}

// Typing ends the untouched state but gives the window no file, so its NewVekaFile name must not
// be remembered as one to reopen.
TEST_F(OpenTest, AnUntitledWindowLeavesNoFileStateBehind) {
  StartUntitled();
  TypeLine("AB");
  commands.RememberFileState();
  EXPECT_EQ(options.LastDocumentPath(), "");
}

// "-N" is the argument with which StartUntitled starts a window, so the new process comes up with
// an empty book while this one keeps its own.
TEST_F(OpenTest, NewAlwaysStartsAnotherEditor) {
  const std::string book = Book("book.vka");
  StartWith(book);
  commands.New();
  EXPECT_EQ(editors.started, Files{"-N"});
  EXPECT_EQ(window.path, book);
}

TEST_F(OpenTest, TheStandardDialogOpensOnlyVkaFiles) {
  StartUntitled();
  // One answer for each of the three calls: a wrong extension, a cancel, and a book in mixed case.
  // The first two must leave the window untouched, or the third would go to a new editor and not
  // into the window.
  chooser.standard = {sandbox.File("notes.txt"), std::nullopt, Book("book.Vka")};
  for (int i = 0; i < 3; ++i) commands.OpenWithStandardDialog();
  EXPECT_EQ(window.path, sandbox.File("book.Vka"));
}

// Changes kept at the end of a session come back whichever way the book is
// opened again: each way ends in a window loading it, and that window asks.
TEST_F(OpenTest, EveryWayOfOpeningABookOffersItsRecoveryCopy) {
  const std::string book = Book("book.vka");
  struct Way {
    const char* name;
    // Takes the commands as a parameter because each way runs on a fresh window made in the loop,
    // not on the fixture's `commands`.
    std::function<void(FileCommands&)> open;
  };
  const Way ways[] = {
      {"command line", [&](FileCommands& c) { c.StartUp(ParseCommandLine(book)); }},
      {"command line with page and line",
       [&](FileCommands& c) { c.StartUp(ParseCommandLine(book + ",1,1")); }},
      {"the last file at start",
       [&](FileCommands& c) {
         // Resume setting 0 is needed here, since an empty command line reopens the last file only
         // then.
         options.SetResumeMode(0);
         options.SetLastDocumentPath(book);
         c.StartUp(ParseCommandLine(""));
       }},
      {"the file-select dialog",
       [&](FileCommands& c) {
         c.StartUp(ParseCommandLine("-N"));
         chooser.choices.push_back(Files{book});
         c.OpenWithChooser();
       }},
      {"the standard dialog",
       [&](FileCommands& c) {
         c.StartUp(ParseCommandLine("-N"));
         chooser.standard.push_back(book);
         c.OpenWithStandardDialog();
       }},
      {"the recent files",
       [&](FileCommands& c) {
         c.StartUp(ParseCommandLine("-N"));
         editors.recent = {book};
         c.OpenRecent(0);
       }},
      {"dropped files",
       [&](FileCommands& c) {
         c.StartUp(ParseCommandLine("-N"));
         c.OpenDropped({book});
       }},
      {"a search hit (what 0x5FA opens)",
       [&](FileCommands& c) {
         c.StartUp(ParseCommandLine("-N"));
         c.OpenHere(book);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    {
      // Plays the earlier session and has to run in every round, because the offer uses the copy
      // up. It has its own option store, so it leaves the fixture's settings alone.
      OptionStore kept_options;
      kept_options.SetPageLineProcessing(0);
      BrailleDocument kept(kept_options);
      CatalogRecord kept_catalog;
      ScriptedMessages quiet;
      ASSERT_TRUE(LoadDocument(book, kept, kept_catalog, quiet));
      kept.PutLine(0, "XY", PutHow::kReplace);
      kept.marks().modified = true;
      ASSERT_TRUE(KeepUnsavedWork(book, kept, kept_catalog));
    }
    BrailleDocument opened(options);
    opened.InitEmpty();
    CatalogRecord opened_catalog;
    RecordedWindow opened_window;
    ScriptedMessages asked;
    // Exactly one answer, and one message is expected: a way that loaded the book twice or asked
    // anything else would be noticed.
    asked.answers = {MessageAnswer::kYes};
    FileCommands commands_here({opened, opened_catalog, asked, chooser, editors, opened_window});
    way.open(commands_here);
    EXPECT_EQ(opened_window.path, book);
    ASSERT_EQ(asked.shown.size(), 1u);
    EXPECT_EQ(asked.shown[0].text, kRecoveryQuestion);
    std::string line;
    opened.GetLine(0, line);
    EXPECT_EQ(line, "XY");
    EXPECT_TRUE(opened.marks().modified);
    EXPECT_FALSE(commands_here.Untitled()) << "a restored book is a modified one";
    EXPECT_FALSE(std::filesystem::exists(RecoveryPathFor(book))) << "offered once";
  }
}

}  // namespace
}  // namespace rovo::testing
