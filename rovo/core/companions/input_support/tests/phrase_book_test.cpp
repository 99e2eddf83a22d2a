// The phrase window's edits of the word file: each one saved at once, other
// windows' phrases kept, damaged files copied aside before their first save.
#include "rovo/core/companions/input_support/phrase_book.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "hintora_word_file.h"
#include "platform/process_paths.h"
#include "tests/support/sandbox.h"

namespace rovo::input_support {
namespace {

using Phrases = std::vector<std::string>;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Reads through the library and not through the book, so the tests compare what was really saved.
Phrases InFile(const std::string& path) {
  return hintora::ReadWordFile(path).contents.phrases;
}

// The members are built in this order, each from the one before it. No file is created, so every
// test starts without a word file.
class PhraseBookTest : public ::testing::Test {
 protected:
  rovo::testing::Sandbox sandbox;
  std::string path = sandbox.File("Rovo.wrd");
  PhraseBook book{path};
};

TEST_F(PhraseBookTest, EachEditIsSavedAtOnceAndKeepsWhatOthersSaved) {
  EXPECT_EQ(book.Load().text, "");  // no file yet: an empty list
  EXPECT_EQ(book.Add("KAIGI").text, "");
  // The blanks at both ends go and the inner one stays, leaving "\"KA RE", which is listed before
  // "KAIGI".
  EXPECT_EQ(book.Add("  \"KA RE ").text, "");
  EXPECT_EQ(InFile(path), (Phrases{"\"KA RE", "KAIGI"}));
  // Another editor's window saves a phrase meanwhile.
  platform::FileError error;
  ASSERT_TRUE(hintora::WriteWordFile(path, {"\"KA RE", "KAIGI", "NO"}, error));
  // The book has not seen "NO" yet. It can survive this edit only because Change reads the file
  // again first.
  EXPECT_EQ(book.Replace("KAIGI", "KAISHA").text, "");
  EXPECT_EQ(book.Remove("\"KA RE").text, "");
  EXPECT_EQ(InFile(path), (Phrases{"KAISHA", "NO"}));
  EXPECT_EQ(book.phrases(), (Phrases{"KAISHA", "NO"}));
  EXPECT_TRUE(ReadAll(path).starts_with("rovo-wrd 1\r\n"));
}

TEST_F(PhraseBookTest, TextsThatAreNotCellsAreRefusedAndNothingIsWritten) {
  // Lower case, kanji, a tab inside the text, and blanks that leave nothing once trimmed.
  for (const char* text : {"kaigi", "会議", "A\tB", "   "}) {
    SCOPED_TRACE(text);
    const MessageRequest m = book.Add(text);
    EXPECT_EQ(m.caption, kPhraseWindowCaption);
    EXPECT_EQ(m.icon, MessageIcon::kWarning);
  }
  EXPECT_FALSE(platform::FileExists(path));
}

TEST_F(PhraseBookTest, ADamagedFileIsReportedAndCopiedAsideBeforeItsFirstSave) {
  const std::string damaged = "rovo-wrd 1\r\nKARE\r\nkare\r\nKASA\r\n\x01\r\n";
  std::ofstream(path, std::ios::binary) << damaged;
  const MessageRequest m = book.Load();
  EXPECT_EQ(m.icon, MessageIcon::kWarning);
  EXPECT_NE(m.text.find("2 行（3、5 行目）"), std::string::npos) << m.text;
  EXPECT_EQ(book.phrases(), (Phrases{"KARE", "KASA"}));
  EXPECT_EQ(book.Add("KAZE").text, "");
  // The copy holds the original bytes, damaged lines included, while the saved file keeps only the
  // phrases.
  EXPECT_EQ(ReadAll(path + ".bak"), damaged);
  EXPECT_EQ(InFile(path), (Phrases{"KARE", "KASA", "KAZE"}));
}

TEST_F(PhraseBookTest, FilesThatCannotBeReadOrWrittenAreReportedWithTheirPath) {
  ::mkdir(path.c_str(), 0700);  // a folder where the file should be
  // A folder under that name counts as unreadable, not as missing, so editing is switched off.
  MessageRequest m = book.Load();
  EXPECT_EQ(m.icon, MessageIcon::kError);
  EXPECT_TRUE(m.text.starts_with(path + "\n\r"));
  EXPECT_FALSE(book.editable());
  // Refused at once because of the failed Load.
  EXPECT_EQ(book.Add("KA").icon, MessageIcon::kError);

  PhraseBook elsewhere(sandbox.File("no/folder/Rovo.wrd"));
  elsewhere.Load();
  m = elsewhere.Add("KA");
  EXPECT_EQ(m.icon, MessageIcon::kError);
  EXPECT_TRUE(m.text.starts_with(sandbox.File("no/folder/Rovo.wrd") + "\n\r"));
  // The failed edit did not put "KA" into the list.
  EXPECT_TRUE(elsewhere.phrases().empty());
}

}  // namespace
}  // namespace rovo::input_support
