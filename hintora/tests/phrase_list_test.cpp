/*
 * Tests the sorted index by itself and then the session that offers its phrases. The index is
 * compared with a plain scan over random phrases. The session tests share a fixture that writes a
 * real word file into a temporary folder and records the messages the session sends, so no editor
 * is needed. They follow a list through showing, filtering, moving the choice and taking in
 * handed-over texts, and through changes and damage to the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "hintora/core/hintora_session.h"
#include "hintora/tests/temp_folder.h"
#include "hintora_word_file.h"
#include "protocols/input_support.h"

namespace hintora {
namespace {

using Phrases = std::vector<std::string>;
using protocols::input_support::kCopyStringMessage;
using protocols::input_support::kDeletedLineMessage;

// Phrases over a few cells, so that prefixes share long runs.
Phrases RandomPhrases(size_t count, unsigned seed) {
  // The fixed seed gives the same phrases on every run, so a failure can be repeated.
  std::mt19937 random(seed);
  const std::string cells = "AB\"K ";
  Phrases phrases;
  for (size_t i = 0; i < count; ++i) {
    std::string p(1 + random() % 6, 'A');
    for (char& c : p) c = cells[random() % cells.size()];
    phrases.push_back(p);
  }
  return phrases;
}

// The slow but obvious answer to compare with: it uses no order while searching, and sorts and
// drops duplicates only at the end, because the index lists its phrases that way.
Phrases ScanFor(const Phrases& phrases, const std::string& prefix) {
  Phrases found;
  for (const std::string& p : phrases)
    if (p.starts_with(prefix)) found.push_back(p);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

TEST(PhraseIndex, FindsExactlyWhatAScanOfEveryPhraseFinds) {
  const Phrases phrases = RandomPhrases(3000, 7);
  const PhraseIndex index(phrases);
  // The prefixes include the edges: an empty one matches everything, six cells is the full length
  // of the longest phrases, and Z and ~ occur in no phrase, so their range must be empty.
  for (const std::string prefix : {"", "A", "AB", "\"K", "B B", "KKKKKK", "Z", " ", "~"}) {
    SCOPED_TRACE(prefix);
    const PhraseIndex::Range range = index.Matching(prefix);
    const Phrases found(index.phrases().begin() + static_cast<long>(range.first),
                        index.phrases().begin() + static_cast<long>(range.last));
    EXPECT_EQ(found, ScanFor(phrases, prefix));
  }
}

TEST(PhraseIndex, AddAndRemoveKeepItSortedWithoutDuplicates) {
  PhraseIndex index({"KA", "AB", "KA"});
  EXPECT_EQ(index.phrases(), (Phrases{"AB", "KA"}));
  EXPECT_TRUE(index.Add("B"));
  EXPECT_FALSE(index.Add("KA"));
  EXPECT_TRUE(index.Remove("AB"));
  EXPECT_FALSE(index.Remove("AB"));
  EXPECT_EQ(index.phrases(), (Phrases{"B", "KA"}));
  EXPECT_EQ(index.Matching("K").size(), 1u);
}

class Session : public ::testing::Test {
 protected:
  // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
  void Write(const Phrases& phrases) {
    platform::FileError error;
    ASSERT_TRUE(WriteWordFile(path_, phrases, error));
  }
  HintoraSession& session() { return session_; }

  testing::TempFolder folder_;
  std::string path_ = folder_.File("Rovo.wrd");
  std::vector<uint32_t> asked_;
  // Members are built in the order they are declared, so the folder, the path and asked_ must stay
  // above the session that uses them.
  HintoraSession session_{path_, [this](uint32_t m) { asked_.push_back(m); }};
};

TEST_F(Session, OffersTheMatchingPhrasesAndCompletesTheChosenOne) {
  Write({"KAIGI", "KAISHA", "KARE", "NO"});
  // KAI leaves KAIGI and KAISHA with the first row chosen, so the completion is KAIGI without its
  // first three cells, GI.
  session().Show("KAI");
  EXPECT_EQ(session().rows(), (Phrases{"KAIGI", "KAISHA"}));
  EXPECT_EQ(session().Completion(), "GI");
  session().Move(1);
  EXPECT_EQ(session().Completion(), "SHA");
  session().Move(5);  // stays on the last row
  EXPECT_EQ(session().selected(), 1);
  // A new prefix puts the choice back on the first row, although the second was chosen before.
  session().Filter("KA");
  EXPECT_EQ(session().rows().size(), 3u);
  EXPECT_EQ(session().selected(), 0);
  session().Filter("KAREN");
  EXPECT_TRUE(session().rows().empty());
  EXPECT_EQ(session().Completion(), "");
  // Moving in an empty list must not choose a row that does not exist.
  session().Move(1);
  EXPECT_EQ(session().Completion(), "");
}

TEST_F(Session, AsksForTheCopyStringEachTimeAndForTheDeletedLineOnlyWhenAskedAgain) {
  Write({"KA"});
  session().Show("K");
  // Hiding in between makes the next Show a new list even for the same prefix, so it asks for the
  // copy string again and not for the deleted line.
  session().Hide();
  session().Show("K");
  EXPECT_EQ(asked_, (std::vector<uint32_t>{kCopyStringMessage, kCopyStringMessage}));
  session().Show("K");  // the same list asked for again
  EXPECT_EQ(asked_.back(), kDeletedLineMessage);
  session().Show("KA");  // another prefix: a new list
  EXPECT_EQ(asked_.back(), kCopyStringMessage);
}

TEST_F(Session, HandedOverTextsComeFirstOnceAndAreCutTo255Cells) {
  Write({"KARE", "KASA"});
  session().Show("KA");
  // Chooses KASA, the second row. The answers below put rows above it and move it, and the choice
  // must follow the phrase, not the row number.
  session().Move(1);
  session().Answer("KASA");           // also in the file: shown once, choice kept
  session().Answer("  KAZE DESU  ");  // blanks at the ends dropped
  session().Answer("kaze");           // not cells
  session().Answer("K" + std::string(300, 'A'));
  // Handed-over texts come before the file's phrases and are sorted by their bytes among
  // themselves, not by arrival. The long one is K and 254 times A, 255 cells in all.
  EXPECT_EQ(session().rows(), (Phrases{"K" + std::string(254, 'A'), "KASA", "KAZE DESU", "KARE"}));
  EXPECT_EQ(session().matching(), 4u);
  EXPECT_EQ(session().rows()[static_cast<size_t>(session().selected())], "KASA");
  session().Filter("K");
  EXPECT_EQ(session().Completion(), std::string(254, 'A'));
}

TEST_F(Session, ReadsTheWordFileAgainWhenItChanged) {
  Write({"KARE"});
  session().Show("KA");
  EXPECT_EQ(session().rows(), (Phrases{"KARE"}));
  // The list is still showing for the same prefix here, so showing it again must also notice the
  // changed file.
  Write({"KARE", "KASA", "KAZE"});
  session().Show("KA");
  EXPECT_EQ(session().rows().size(), 3u);
  std::filesystem::remove(path_);
  session().Show("KA");
  EXPECT_TRUE(session().rows().empty());
}

TEST_F(Session, ShowsAtMostAHundredRowsButCountsEveryMatch) {
  Phrases many;
  // Counting from 1000 keeps four digits in each number, so byte order and number order agree.
  for (int i = 0; i < 500; ++i) many.push_back("KA" + std::to_string(1000 + i));
  Write(many);
  session().Show("KA");
  EXPECT_EQ(session().rows().size(), kMaxShownRows);
  EXPECT_EQ(session().matching(), 500u);
  // Matches KA1400 to KA1499, exactly 100 phrases. KA1400 is the 401st in order, so the filter has
  // to search all phrases and not just the rows shown before.
  session().Filter("KA14");
  EXPECT_EQ(session().rows().size(), 100u);
  EXPECT_EQ(session().rows().front(), "KA1400");
}

TEST_F(Session, ADamagedFileGivesTheLinesItCanAndSaysWhichItLeftOut) {
  {
    // The inner block closes the stream, which puts the bytes in the file before the session reads
    // it.
    std::ofstream out(path_, std::ios::binary);
    out << "rovo-wrd 1\r\nKARE\r\n\x01\x02garbage\r\nKASA\r\n";
  }
  session().Show("KA");
  EXPECT_EQ(session().rows(), (Phrases{"KARE", "KASA"}));
  EXPECT_EQ(session().last_read().contents.damaged_lines, (std::vector<size_t>{3}));
}

}  // namespace
}  // namespace hintora
