/*
 * Checks saving under a chosen name and the question asked before changes are given up. A save
 * runs from the dialog's answer through completing the extension and the overwrite question to the
 * write; only a finished write clears the modified mark, and a window without a file then takes
 * the new name. QuerySave puts a question chosen by the document's marks in front of that path and
 * reports whether the caller may go on. The tests read the written bytes back at offset 514, where
 * the first line of a book starts.
 */
#include "rovo/core/files/tests/file_commands_fixture.h"

namespace rovo::testing {
namespace {

using SaveTest = FileCommandsTest;

// A name without an extension gets ".vka" and a trailing dot is completed, not doubled. An
// extension already there stays as typed, in capitals or of another kind.
TEST_F(SaveTest, TheChosenNameGetsTheDocumentExtensionMadeWhole) {
  struct Case {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"plain", "plain.vka"},   {"point.", "point.vka"},    {"book.vka", "book.vka"},
      {"BOOK.VKA", "BOOK.VKA"}, {"notes.txt", "notes.txt"},
  };
  for (const Case& c : cases) {
    // Needed in each round: after a save the window has a file, and a titled window would keep
    // that name.
    StartUntitled();
    chooser.choices.push_back(Files{sandbox.File(c.chosen)});
    EXPECT_TRUE(commands.Save(SaveDialog::kFileSelect)) << c.chosen;
    EXPECT_EQ(window.path, sandbox.File(c.written)) << "a new document takes the saved name";
    EXPECT_NE(Bytes(sandbox.File(c.written)), "<missing>");
  }
}

TEST_F(SaveTest, SavingATitledBookUnderANewNameWritesItButTheWindowKeepsItsFile) {
  const std::string book = Book("book.vka");
  StartWith(book);
  TypeLine("ZZ");
  chooser.choices.push_back(Files{sandbox.File("copy")});
  ASSERT_TRUE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_EQ(chooser.calls.back().initial_path, book);
  EXPECT_EQ(Bytes(sandbox.File("copy.vka")).substr(514, 4), "ZZ\r\n");
  // The own file still has the old line although the document now counts as unmodified: the
  // changes are in the copy only.
  EXPECT_EQ(Bytes(book).substr(514, 4), "AB\r\n");
  EXPECT_EQ(window.path, book);
  EXPECT_FALSE(document.marks().modified);
  EXPECT_EQ(editors.recent.front(), sandbox.File("copy.vka"));
  // The copy heads the recent files, but the file to resume with stays the one the window shows.
  EXPECT_EQ(options.LastDocumentPath(), book);
}

TEST_F(SaveTest, ANewDocumentTypedIntoTakesTheNameItIsSavedUnder) {
  StartUntitled();
  TypeLine("AB");
  chooser.choices.push_back(Files{sandbox.File("mine.vka")});
  ASSERT_TRUE(commands.Save(SaveDialog::kFileSelect));
  // A new document that was typed into proposes its untitled name; that name is only a proposal,
  // and no file is ever written under it.
  EXPECT_EQ(chooser.calls.back().initial_path, sandbox.File("NewVekaFile1.vka"));
  EXPECT_EQ(window.path, sandbox.File("mine.vka"));
  EXPECT_EQ(Bytes(sandbox.File("NewVekaFile1.vka")), "<missing>");
  commands.RememberFileState();
  EXPECT_EQ(options.LastDocumentPath(), sandbox.File("mine.vka"));
}

TEST_F(SaveTest, TheOverwriteQuestionRepeatsTheDialogOnNoAndFailsOnCancel) {
  const std::string taken = Book("taken.vka"), free = sandbox.File("free.vka");
  StartUntitled();
  TypeLine("ZZ");
  // Two choices for one save: No to the question brings the dialog back, and the second, unused
  // name ends the loop without another question.
  chooser.choices = {Files{taken}, Files{free}};
  messages.answers = {MessageAnswer::kNo};
  EXPECT_TRUE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_EQ(chooser.calls.size(), 2u);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kOverwriteQuestion);
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::kYesNoCancel);
  EXPECT_EQ(Bytes(taken).substr(514, 4), "AB\r\n");

  // The save above cleared the modified mark, so a new edit is needed to see that Cancel keeps it.
  TypeLine("YY");
  chooser.choices = {Files{taken}};
  messages.answers = {MessageAnswer::kCancel};
  EXPECT_FALSE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_TRUE(document.marks().modified);
  EXPECT_EQ(Bytes(taken).substr(514, 4), "AB\r\n");

  // The cancelled save left "YY" in the document, so the Yes can be proved by the bytes that
  // replace "AB".
  chooser.choices = {Files{taken}};
  messages.answers = {MessageAnswer::kYes};
  EXPECT_TRUE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_EQ(Bytes(taken).substr(514, 4), "YY\r\n");

  options.SetConfirmOverwrite(0);
  chooser.choices = {Files{taken}};
  messages.shown.clear();
  EXPECT_TRUE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_TRUE(messages.shown.empty());
}

// The standard dialog gets an empty starting path for a new document, where the file-select dialog
// gets a folder or the untitled name. With a book open, both start at its path.
TEST_F(SaveTest, TheStandardDialogStartsEmptyForANewDocumentAndFailsWhenCancelled) {
  StartUntitled();
  chooser.standard = {std::nullopt};
  EXPECT_FALSE(commands.Save(SaveDialog::kStandard));
  EXPECT_EQ(chooser.calls.back().mode, -1);
  EXPECT_EQ(chooser.calls.back().initial_path, "");

  const std::string book = Book("book.vka");
  StartWith(book);
  chooser.standard = {sandbox.File("other.vka")};
  options.SetConfirmOverwrite(0);
  EXPECT_TRUE(commands.Save(SaveDialog::kStandard));
  EXPECT_EQ(chooser.calls.back().initial_path, book);
}

TEST_F(SaveTest, AFailedWriteKeepsTheModifiedMarkAndTheName) {
  StartUntitled();
  TypeLine("ZZ");
  // The folders do not exist, so the write fails after the name was accepted. Name, mark and
  // recent files therefore have to change after the write, not before it.
  chooser.choices.push_back(Files{sandbox.File("no/such/folder/x.vka")});
  EXPECT_FALSE(commands.Save(SaveDialog::kFileSelect));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(document.marks().modified);
  EXPECT_EQ(window.path, sandbox.File("NewVekaFile1.vka"));
  EXPECT_TRUE(editors.recent.empty());
}

// Modified text comes before a changed line count, and that before a changed cell count: with
// width and height both set, the lines question is asked. Without a mark nothing is asked and the
// caller goes on.
TEST_F(SaveTest, QuerySaveAsksByWhatChanged) {
  struct Case {
    DocumentMarks marks;
    const char* question;  // null: no question
  } cases[] = {
      {{.modified = true, .width_changed = true}, kSaveQuestion},
      {{.width_changed = true, .height_changed = true}, kLinesChangedSaveQuestion},
      {{.width_changed = true}, kCellsChangedSaveQuestion},
      {{}, nullptr},
  };
  StartWith(Book("book.vka"));
  for (const Case& c : cases) {
    messages.shown.clear();
    document.marks() = c.marks;
    // No lets the caller go on without a save dialog, so no chooser answer is needed here.
    messages.answers = {MessageAnswer::kNo};
    EXPECT_TRUE(commands.QuerySave());
    if (!c.question) {
      EXPECT_TRUE(messages.shown.empty());
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.question);
    EXPECT_EQ(messages.shown[0].caption, window.Title());
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::kQuestion);
  }
}

// Yes alone is not enough: if the dialog that follows is cancelled, nothing was saved and going on
// would lose the changes. No gives the changes up and goes on at once.
TEST_F(SaveTest, QuerySaveGoesOnOnlyWhenTheSaveWasDone) {
  const std::string book = Book("book.vka");
  StartWith(book);
  struct Case {
    DocumentMarks marks;
    MessageAnswer answer;
    bool dialog_confirmed;
    bool goes_on;
  } cases[] = {
      {{.modified = true}, MessageAnswer::kCancel, false, false},
      {{.modified = true}, MessageAnswer::kYes, false, false},
      {{.width_changed = true}, MessageAnswer::kYes, false, false},
      {{.width_changed = true}, MessageAnswer::kYes, true, true},
      {{.modified = true}, MessageAnswer::kNo, false, true},
  };
  // The confirmed choice is the book that already exists, so the overwrite question would
  // otherwise take part in the count of answers.
  options.SetConfirmOverwrite(0);
  for (const Case& c : cases) {
    document.marks() = c.marks;
    messages.answers = {c.answer};
    if (c.dialog_confirmed)
      chooser.choices.push_back(Files{book});
    else
      chooser.choices.push_back(std::nullopt);
    EXPECT_EQ(commands.QuerySave(), c.goes_on);
    // Cancel and No never open the dialog, so their scripted choice is left over and the next
    // round would take it.
    chooser.choices.clear();
  }
}

}  // namespace
}  // namespace rovo::testing
