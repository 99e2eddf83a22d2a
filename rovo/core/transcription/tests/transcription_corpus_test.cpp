// Sentences through the real dictionary, and the cells read back by the
// editor's own translator: each expected reading is written by hand with
// braille kana usage (わ and え for the particles, ー for long vowels of the
// う and お rows), blanks between words, no number sign in the reading
// form, "<->" for the connector's glyph and "<;>", "<,>" for the letter
// signs.
#include <gtest/gtest.h>

#include "platform/mecab_morphemes.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/transcription/text_transcription.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/translation/tests/glyph_notation.h"
#include "tests/support/sandbox.h"

namespace rovo::testing {
namespace {

struct CorpusCase {
  const char* text;
  const char* reading;
};

const CorpusCase kCorpus[] = {
    // kana usage
    {"私は学校へ行きます。", "　　わたしわ　がっこーえ　いきます。"},
    {"弟と空気を読んでいる。", "　　おとーとと　くーきを　よんで　いる。"},
    {"お姉さんと氷、生徒の時計。", "　　おねえさんと　こおり、　せいとの　とけい。"},
    {"手を洗う、水を吸う。", "　　てを　あらう、　みずを　すう。"},
    {"横浜市の花屋でお茶を飲もう。", "　　よこはましの　はなやで　おちゃを　のもー。"},
    // word division
    {"猫です。見るのが楽しい？", "　　ねこです。　　みるのが　たのしい？"},
    {"パンを食べてみる。", "　　ぱんを　たべて　みる。"},
    {"字を書くことが好きだ。", "　　じを　かく　ことが　すきだ。"},
    {"学校教育と児童文学。", "　　がっこー　きょーいくと　じどー　ぶんがく。"},
    // numbers
    {"二冊の本と4列。", "　　２さつの　ほんと　４<->れつ。"},
    {"第三章は3.14から始まる。", "　　だい３しょーわ　３．１４から　はじまる。"},
    {"一人で三万五千円を使う。", "　　ひとりで　３まん５０００<->えんを　つかう。"},
    // punctuation and brackets
    {"「行く。」と言った！", "　　「いく。」と　いった！"},
    {"雨だ。（本当に）", "　　あめだ。　　（ほんとーに）"},
    // foreign letters
    {"ＡＢＣとHello Worldだ！",
     "　　<;><,><,>ＡＢＣ－と　<;><,>Ｈｅｌｌｏ　<;><,>Ｗｏｒｌｄ－だ！"},
};

class CorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mecab.Open(platform::kIpadicFolder, error)) << error;
  }
  std::vector<std::string> Lines(const std::string& text, unsigned width) {
    std::vector<std::string> lines;
    transcription::TranscribeText(text, mecab, width,
                                  [&](std::string&& line) { lines.push_back(line); });
    return lines;
  }
  Sandbox sandbox;
  OptionStore options;
  platform::MecabMorphemes mecab;
};

TEST_F(CorpusTest, EverySentenceReadsBackAsItsBrailleReading) {
  for (const CorpusCase& c : kCorpus) {
    std::vector<std::string> lines = Lines(c.text, 200);
    ASSERT_EQ(lines.size(), 1u) << c.text;
    KanaTranslator translator(options);
    EXPECT_EQ(ToNotation(translator.ReadingText(lines[0])), c.reading)
        << c.text << " → " << ShowCells(lines[0]);
  }
}

TEST_F(CorpusTest, ACutWordReadsBackWhole) {
  // 32 cells: the paragraph wraps; read line by line and joined, with the
  // line ends as blanks, the words are those of the unwrapped line.
  const std::string text = "学校教育と児童文学は、東京都の図書館で一緒に考えられている。";
  std::vector<std::string> wide = Lines(text, 200);
  std::vector<std::string> narrow = Lines(text, 12);
  ASSERT_EQ(wide.size(), 1u);
  ASSERT_GT(narrow.size(), 2u);
  std::string joined;
  for (const std::string& line : narrow) {
    EXPECT_LE(line.size(), 12u) << ShowCells(line);
    if (!joined.empty() && line.front() != ' ' && joined.back() != ' ') joined += '|';
    joined += joined.empty() ? line : " " + line;
  }
  KanaTranslator translator(options);
  std::u16string whole = translator.ReadingText(wide[0]);
  std::u16string rejoined;
  for (const std::string& line : narrow) {
    if (!rejoined.empty()) rejoined += u'　';
    rejoined += translator.ReadingText(line);
  }
  // Blanks apart, the same kana in the same order: no sign was split.
  auto strip = [](std::u16string s) {
    std::erase(s, u'　');
    return s;
  };
  EXPECT_EQ(strip(rejoined), strip(whole)) << joined;
}

}  // namespace
}  // namespace rovo::testing
