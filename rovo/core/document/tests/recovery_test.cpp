// Unsaved changes kept at an abrupt end of the session and offered back the
// next time the book is opened; the book itself is never written.
#include "rovo/core/document/recovery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/safe_file.h"
#include "rovo/core/document/vka_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

std::string Read(const std::string& path) {
  std::string bytes;
  platform::FileError error;
  platform::ReadWholeFile(path, bytes, error);
  return bytes;
}

// Each test starts from a loaded, unmodified book of two lines, "AB" and "CD", whose header says
// one page of 32 cells by 25 lines.
class RecoveryTest : public ::testing::Test {
 protected:
  RecoveryTest() : document(options) {
    options.SetPageLineProcessing(0);
    book = sandbox.File("book.vka");
    std::ofstream(book, std::ios::binary)
        << std::string(504, ' ') + "00013225\r\n" + "AB\r\nCD\r\n";
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(LoadDocument(book, document, catalog, messages));
  }
  // The session ends with "XY" typed over the first line.
  void EndWithUnsavedChange() {
    document.PutLine(0, "XY", PutHow::kReplace);
    document.marks().modified = true;
    ASSERT_TRUE(KeepUnsavedWork(book, document, catalog));
  }

  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  CatalogRecord catalog;
  testing::ScriptedMessages messages;
  std::string book;
};

TEST_F(RecoveryTest, ChangesKeptAtTheEndAreOfferedWhenTheBookOpensAgain) {
  const std::string original = Read(book);
  EndWithUnsavedChange();
  EXPECT_EQ(Read(book), original);
  const std::string copy = RecoveryPathFor(book);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(copy.rfind(sandbox.root() + "/state/rovo/recovery/", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(copy));

  struct Case {
    MessageAnswer answer;
    std::string first_line;
    bool modified;
  };
  for (const Case& c :
       {Case{MessageAnswer::kYes, "XY", true}, Case{MessageAnswer::kNo, "AB", false}}) {
    // The round before deleted the copy, so each answer needs a fresh one.
    EndWithUnsavedChange();
    OptionStore next_options;
    BrailleDocument next(next_options);
    CatalogRecord next_catalog;
    testing::ScriptedMessages asked;
    asked.answers = {c.answer};
    ASSERT_TRUE(LoadDocument(book, next, next_catalog, asked));
    EXPECT_EQ(OfferRecovery(book, next, next_catalog, asked), c.answer == MessageAnswer::kYes);
    // One message in all: the book's load showed none, and the load of the copy inside the offer
    // kept its own to itself.
    ASSERT_EQ(asked.shown.size(), 1u);
    EXPECT_EQ(asked.shown[0].text, kRecoveryQuestion);
    std::string line;
    next.GetLine(0, line);
    EXPECT_EQ(line, c.first_line);
    EXPECT_EQ(next.marks().modified, c.modified);
    EXPECT_FALSE(std::filesystem::exists(copy));  // offered once
  }
}

TEST_F(RecoveryTest, AnUnmodifiedBookLeavesNothing) {
  // True although no file is written, since an unmodified book has nothing to keep.
  ASSERT_TRUE(KeepUnsavedWork(book, document, catalog));
  EXPECT_FALSE(std::filesystem::exists(RecoveryPathFor(book)));
}

TEST_F(RecoveryTest, OneBookUnderTwoNamesHasOneRecoveryCopy) {
  // The link names the folder, not the book, so the paths agree only if links are resolved in
  // every part of the path before hashing.
  std::filesystem::create_directory_symlink(sandbox.root() + "/files", sandbox.root() + "/linked");
  EXPECT_EQ(RecoveryPathFor(book), RecoveryPathFor(sandbox.root() + "/linked/book.vka"));
}

// An untitled book has no file to be offered with: its copy, left by an
// editor that is gone, is offered when an untitled window starts.
TEST_F(RecoveryTest, AnUntitledBookIsOfferedAtTheNextStart) {
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  // Waiting reaps the child. Until then its pid would still belong to a zombie process, and the
  // copy's writer might not count as gone.
  waitpid(gone, nullptr, 0);
  const std::string left = RecoveryFolder() + "untitled-" + std::to_string(gone) + ".vka";
  const std::string own = RecoveryPathFor("");  // this live process's own
  struct Case {
    MessageAnswer answer;
    std::string first_line;
    bool modified;
    bool kept;
  };
  for (const Case& c :
       {Case{MessageAnswer::kYes, "XY", true, false}, Case{MessageAnswer::kNo, "", false, false},
        Case{MessageAnswer::kCancel, "", false, true}}) {
    document.PutLine(0, "XY", PutHow::kReplace);
    document.marks().modified = true;
    ASSERT_TRUE(KeepUnsavedWork("", document, catalog));
    // KeepUnsavedWork can write only under this process's pid, so the first copy is renamed to the
    // ended child's. The second call then puts a live copy beside it, at least as recent, which
    // the search must pass over despite its age.
    std::filesystem::rename(own, left);
    ASSERT_TRUE(KeepUnsavedWork("", document, catalog));
    OptionStore next_options;
    BrailleDocument next(next_options);
    next.InitEmpty();
    CatalogRecord next_catalog;
    testing::ScriptedMessages asked;
    asked.answers = {c.answer};
    EXPECT_EQ(OfferUntitledRecovery(next, next_catalog, asked), c.answer == MessageAnswer::kYes);
    ASSERT_EQ(asked.shown.size(), 1u);
    EXPECT_EQ(asked.shown[0].text, kUntitledRecoveryQuestion);
    std::string line;
    next.GetLine(0, line);
    // Drops trailing blanks, as an empty document's line may be filled with them. For a line of
    // blanks only, npos + 1 wraps to 0 and the result is empty.
    EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), c.first_line);
    EXPECT_EQ(next.marks().modified, c.modified);
    EXPECT_EQ(std::filesystem::exists(left), c.kept);
    EXPECT_TRUE(std::filesystem::exists(own));  // a live editor's copy is never offered
    // Clears the copy kept after Cancel; where the offer already removed it, this does nothing and
    // does not throw.
    std::filesystem::remove(left);
  }
}

}  // namespace
}  // namespace rovo
