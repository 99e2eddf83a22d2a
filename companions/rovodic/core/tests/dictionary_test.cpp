// Look-up by reading and word division against Debian's IPA dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "companions/rovodic/core/word_dictionary.h"
#include "companions/rovodic/core/word_division.h"

namespace rovodic {
namespace {

// Loads the large dictionary once and shares it between the tests of the suite, which just look
// words up in it.
class WordDictionaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dictionary_ = new WordDictionary;
    std::string error;
    // A failed load is a fatal failure here and shows the loader's own reason.
    ASSERT_TRUE(dictionary_->Load(kIpadicSourceFolder, error)) << error;
  }
  static void TearDownTestSuite() { delete dictionary_; }

  // Keeps the order LookUp returns and drops the other fields.
  static std::vector<std::string> Surfaces(const std::u16string& text) {
    std::vector<std::string> s;
    for (const WordEntry& e : dictionary_->LookUp(text)) s.push_back(e.surface);
    return s;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  static WordDictionary* dictionary_;
};
WordDictionary* WordDictionaryTest::dictionary_ = nullptr;

TEST_F(WordDictionaryTest, FindsWordsByReadingSpokenFormOrWrittenForm) {
  // A lower bound rather than an exact count, so small changes in the word lists do not break the
  // test.
  EXPECT_GT(dictionary_->entry_count(), 300000u);
  struct Case {
    std::u16string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {u"こうえん", {"公園", "講演", "公演", "後援"}},
      {u"コウエン", {"公園", "講演"}},
      {u"こーえん", {"公園", "講演"}},  // as braille writes it
      {u"はし", {"橋", "箸"}},
      {u"公園", {"公園"}},
  };
  // The expected words are a subset: a reading such as "はし" may bring others as well.
  for (const Case& c : cases) {
    std::vector<std::string> found = Surfaces(c.text);
    for (const std::string& s : c.expected) EXPECT_TRUE(Has(found, s)) << s;
  }
  // No match and an empty text both give an empty list.
  EXPECT_TRUE(Surfaces(u"ゔゔゔゔゔ").empty());
  EXPECT_TRUE(Surfaces(u"").empty());
}

TEST_F(WordDictionaryTest, EntriesCarryReadingAndPartOfSpeechOnceEach) {
  std::vector<WordEntry> found = dictionary_->LookUp(u"こうえん");
  auto park = std::find_if(found.begin(), found.end(),
                           [](const WordEntry& e) { return e.surface == "公園"; });
  // The test must stop here if the word is missing, as the next lines dereference the iterator.
  ASSERT_NE(park, found.end());
  EXPECT_EQ(park->reading, "こうえん");
  EXPECT_EQ(park->part_of_speech, "名詞,一般");
  std::set<std::pair<std::string, std::string>> pairs;
  // insert reports false for a pair already present, so a repeated surface and part of speech
  // fails the test.
  for (const WordEntry& e : found) EXPECT_TRUE(pairs.insert({e.surface, e.part_of_speech}).second);
  // Cheapest entries come first; equal costs may stand in either order.
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                             [](const auto& a, const auto& b) { return a.cost < b.cost; }));
}

// A failed load names the folder in its error and leaves an object that can still be asked, with
// no results.
TEST(WordDictionary, MissingListsAreReported) {
  WordDictionary dictionary;
  std::string error;
  EXPECT_FALSE(dictionary.Load("/nonexistent/ipadic", error));
  EXPECT_NE(error.find("/nonexistent/ipadic"), std::string::npos);
  EXPECT_TRUE(dictionary.LookUp(u"こうえん").empty());
}

// Covers division and spelling together: "に" stays attached to "こーえん", the particles "は" and "へ"
// are written as "わ" and "え", and long vowels take the bar. Text already in braille spelling must
// come back unchanged.
TEST(WordDivision, ContentWordsStartBrailleWordsAndParticlesStayAttached) {
  WordDivider divider;
  std::string error;
  ASSERT_TRUE(divider.Open(kMecabDictionaryFolder, error)) << error;
  struct Case {
    std::string phrase, divided;
  };
  const Case cases[] = {
      {"公園に行く", "こーえんに いく"},
      {"私は学生です", "わたしわ がくせいです"},
      {"東京へ行きました。", "とーきょーえ いきました。"},
      {"お茶を飲む", "おちゃを のむ"},  // を keeps its own cell
      {"こうえん", "こーえん"},
      {"こーえんに いく", "こーえんに いく"},  // braille's own spelling
      {"コーヒーを飲む", "こーひーを のむ"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(divider.Divide(c.phrase).Text(), c.divided) << c.phrase;
}

// After a failed Open the divider can still be called and gives no words.
TEST(WordDivision, MissingDictionaryIsReported) {
  WordDivider divider;
  std::string error;
  EXPECT_FALSE(divider.Open("/nonexistent/dic", error));
  EXPECT_FALSE(divider.open());
  EXPECT_TRUE(divider.Divide("公園").words.empty());
}

}  // namespace
}  // namespace rovodic
