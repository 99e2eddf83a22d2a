// The rules on morphemes written by hand (no dictionary): each case's
// expected cells are read off the cell table, not taken from the code.
#include <gtest/gtest.h>

#include "rovo/core/transcription/paragraph_transcriber.h"
#include "rovo/core/transcription/tests/table_morphemes.h"
#include "rovo/core/translation/tests/glyph_notation.h"

namespace rovo::testing {
namespace {

// One row of the table. The rows are plain C strings, so a quote or a backslash that stands for a
// cell is escaped, and the two cells of が take three characters in the source.
struct RuleCase {
  const char* rule;
  // One morpheme a line, in the form MorphemeLine reads: a third column makes the word unknown,
  // and a leading _ sets blank_before without joining the surface, so _World is World after a
  // blank.
  const char* morphemes;
  // The number of blanks is part of the rule: 。 is followed by two and 、 by one.
  const char* cells;  // the words joined by their blanks
};

// Writes the words out in a row, each with its own count of blanks. Those after the last word go
// in too, so a wrong count there is not trimmed away.
std::string Joined(const std::vector<transcription::BrailleUnit>& units) {
  std::string cells;
  for (const transcription::BrailleUnit& unit : units) {
    cells += unit.cells;
    cells.append(unit.blanks_after, ' ');
  }
  return cells;
}

// Some rows matter as pairs. 空気 and 氷 both have ー in their pronunciation, but 空気 expects the long
// vowel sign 3 and 氷 keeps its お as I, so the pronunciation alone cannot decide. 児童文学 is divided
// after the three morae of ジドー, while 図書室, two and two, stays whole. After a number, 列 and 円 need
// the connector -, because their first cells G and F would read on as the digits 7 and 6; 冊 starts
// with a cell that is no digit and needs none. 三万五千 keeps 万 as kana but writes 五千 out as EJJJ.
const RuleCase kRules[] = {
    // Long vowels spelled with う after the う and お rows: ー.
    {"くうき", "空気\t名詞,一般,*,*,*,*,空気,クウキ,クーキ", "%3<"},
    {"おとうと", "弟\t名詞,一般,*,*,*,*,弟,オトウト,オトート", "IT3T"},
    {"volitional",
     "飲も\t動詞,自立,*,*,五段・マ行,未然ウ接続,飲む,ノモ,ノモ\n"
     "う\t助動詞,*,*,*,不変化型,基本形,う,ウ,ウ",
     "S)3"},
    // Long vowels spelled otherwise keep their kana.
    {"おねえさん",
     "お\t接頭詞,名詞接続,*,*,*,*,お,オ,オ\n"
     "姉さん\t名詞,一般,*,*,*,*,姉さん,ネエサン,ネーサン",
     "IPF:0"},
    {"こおり", "氷\t名詞,一般,*,*,*,*,氷,コオリ,コーリ", "[IH"},
    {"せいと, とけい",
     "生徒\t名詞,一般,*,*,*,*,生徒,セイト,セイト\n"
     "の\t助詞,連体化,*,*,*,*,の,ノ,ノ\n"
     "時計\t名詞,一般,*,*,*,*,時計,トケイ,トケイ",
     "]BTS T$B"},
    // A verb's own う.
    {"すう", "吸う\t動詞,自立,*,*,五段・ワ行促音便,基本形,吸う,スウ,スウ", "?C"},
    {"おもう", "思う\t動詞,自立,*,*,五段・ワ行促音便,基本形,思う,オモウ,オモウ", "I)C"},
    // Particles.
    {"は and へ",
     "私\t名詞,代名詞,一般,*,*,*,私,ワタシ,ワタシ\n"
     "は\t助詞,係助詞,*,*,*,*,は,ハ,ワ\n"
     "学校\t名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー\n"
     "へ\t助詞,格助詞,一般,*,*,*,へ,ヘ,エ",
     "'O\\' \"*1[3F"},
    {"を", "本\t名詞,一般,*,*,*,*,本,ホン,ホン\nを\t助詞,格助詞,一般,*,*,*,を,ヲ,ヲ", "!09"},
    {"こんにちは", "こんにちは\t感動詞,*,*,*,*,*,こんにちは,コンニチハ,コンニチワ", "[0LR'"},
    // Word division.
    {"ネコデス",
     "猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\n"
     "です\t助動詞,*,*,*,特殊・デス,基本形,です,デス,デス",
     "P[\"Q?"},
    {"ミルノガ",
     "見る\t動詞,自立,*,*,一段,基本形,見る,ミル,ミル\n"
     "の\t名詞,非自立,一般,*,*,*,の,ノ,ノ\n"
     "が\t助詞,格助詞,一般,*,*,*,が,ガ,ガ",
     "(DS\"*"},
    {"ヨンデ イル",
     "読ん\t動詞,自立,*,*,五段・マ行,連用タ接続,読む,ヨン,ヨン\n"
     "で\t助詞,接続助詞,*,*,*,*,で,デ,デ\n"
     "いる\t動詞,非自立,*,*,一段,基本形,いる,イル,イル",
     ">0\"Q BD"},
    {"タベテ ミル",
     "食べ\t動詞,自立,*,*,一段,連用形,食べる,タベ,タベ\n"
     "て\t助詞,接続助詞,*,*,*,*,て,テ,テ\n"
     "みる\t動詞,非自立,*,*,一段,基本形,みる,ミル,ミル",
     "O\"&Q (D"},
    {"カク コト",
     "書く\t動詞,自立,*,*,五段・カ行イ音便,基本形,書く,カク,カク\n"
     "こと\t名詞,非自立,一般,*,*,*,こと,コト,コト",
     "*% [T"},
    {"ヨミツヅケル",
     "読み\t動詞,自立,*,*,五段・マ行,連用形,読む,ヨミ,ヨミ\n"
     "続ける\t動詞,非自立,*,*,一段,基本形,続ける,ツヅケル,ツズケル",
     ">(N\"N$D"},
    {"ガッコー キョーイク",
     "学校\t名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー\n"
     "教育\t名詞,サ変接続,*,*,*,*,教育,キョウイク,キョーイク",
     "\"*1[3 @[3B%"},
    {"ジドー ブンガク",
     "児童\t名詞,一般,*,*,*,*,児童,ジドウ,ジドー\n"
     "文学\t名詞,一般,*,*,*,*,文学,ブンガク,ブンガク",
     "\"\\\"T3 \"X0\"*%"},
    {"short parts stay whole",
     "図書\t名詞,一般,*,*,*,*,図書,トショ,トショ\n"
     "室\t名詞,一般,*,*,*,*,室,シツ,シツ",
     "T@W\\N"},
    {"ヨコハマシ",
     "横浜\t名詞,固有名詞,地域,一般,*,*,横浜,ヨコハマ,ヨコハマ\n"
     "市\t名詞,接尾,地域,*,*,*,市,シ,シ",
     ">[UZ\\"},
    {"ハナヤ", "花屋\t名詞,一般,*,*,*,*,花屋,ハナヤ,ハナヤ", "UK/"},
    // Numbers.
    {"二冊", "二\t名詞,数,*,*,*,*,二,ニ,ニ\n冊\t名詞,接尾,助数詞,*,*,*,冊,サツ,サツ", "#B:N"},
    {"4列", "4\t名詞,数,*,*,*,*,*\tUNK\n列\t名詞,接尾,助数詞,*,*,*,列,レツ,レツ", "#D-GN"},
    {"3円", "３\t名詞,数,*,*,*,*,*\tUNK\n円\t名詞,接尾,助数詞,*,*,*,円,エン,エン", "#C-F0"},
    {"二十三歳",
     "二\t名詞,数,*,*,*,*,二,ニ,ニ\n十\t名詞,数,*,*,*,*,十,ジュウ,ジュー\n"
     "三\t名詞,数,*,*,*,*,三,サン,サン\n歳\t名詞,接尾,助数詞,*,*,*,歳,サイ,サイ",
     "#BC:B"},
    {"三万五千円",
     "三\t名詞,数,*,*,*,*,三,サン,サン\n万\t名詞,数,*,*,*,*,万,マン,マン\n"
     "五\t名詞,数,*,*,*,*,五,ゴ,ゴ\n千\t名詞,数,*,*,*,*,千,セン,セン\n"
     "円\t名詞,接尾,助数詞,*,*,*,円,エン,エン",
     "#CZ0#EJJJ-F0"},
    {"3.14",
     "3\t名詞,数,*,*,*,*,*\tUNK\n.\t名詞,サ変接続,*,*,*,*,*\tUNK\n"
     "14\t名詞,数,*,*,*,*,*\tUNK",
     "#C1AD"},
    {"1,000",
     "1\t名詞,数,*,*,*,*,*\tUNK\n,\t名詞,サ変接続,*,*,*,*,*\tUNK\n"
     "000\t名詞,数,*,*,*,*,*\tUNK",
     "#A'JJJ"},
    {"第三章",
     "第\t接頭詞,数接続,*,*,*,*,第,ダイ,ダイ\n三\t名詞,数,*,*,*,*,三,サン,サン\n"
     "章\t名詞,接尾,助数詞,*,*,*,章,ショウ,ショー",
     "\"OB#C@W3"},
    {"一人", "一\t名詞,数,*,*,*,*,一,イチ,イチ\n人\t名詞,接尾,助数詞,*,*,*,人,ニン,ニン", "VTH"},
    // Punctuation.
    {"。 、 ？",
     "行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\n"
     "。\t記号,句点,*,*,*,*,。,。,。\n"
     "行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\n"
     "、\t記号,読点,*,*,*,*,、,、,、\n"
     "行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\n"
     "？\t記号,一般,*,*,*,*,？,？,？\n"
     "本\t名詞,一般,*,*,*,*,本,ホン,ホン",
     "B%4  B%; B%5  !0"},
    {"！",
     "行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\n"
     "！\t記号,一般,*,*,*,*,！,！,！\n"
     "本\t名詞,一般,*,*,*,*,本,ホン,ホン",
     "B%6  !0"},
    {"「」 then a particle",
     "「\t記号,括弧開,*,*,*,*,「,「,「\n"
     "行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\n"
     "。\t記号,句点,*,*,*,*,。,。,。\n"
     "」\t記号,括弧閉,*,*,*,*,」,」,」\n"
     "と\t助詞,格助詞,引用,*,*,*,と,ト,ト\n"
     "言っ\t動詞,自立,*,*,五段・ワ行促音便,連用タ接続,言う,イッ,イッ\n"
     "た\t助動詞,*,*,*,特殊・タ,基本形,た,タ,タ",
     "-B%4-T B1O"},
    {"『』 and （）",
     "『\t記号,括弧開,*,*,*,*,『,『,『\n本\t名詞,一般,*,*,*,*,本,ホン,ホン\n"
     "』\t記号,括弧閉,*,*,*,*,』,』,』\n"
     "（\t記号,括弧開,*,*,*,*,（,（,（\n本\t名詞,一般,*,*,*,*,本,ホン,ホン\n"
     "）\t記号,括弧閉,*,*,*,*,）,）,）",
     ";-!0-2 7!07"},
    {"・",
     "ジョン\t名詞,固有名詞,人名,名,*,*,ジョン,ジョン,ジョン\n・\t記号,一般,*,*,*,*,・,・,・\n"
     "スミス\t名詞,固有名詞,人名,姓,*,*,スミス,スミス,スミス",
     "^W0\" ?(?"},
    // Foreign letters.
    {"words", "Hello\t名詞,固有名詞,組織,*,*,*,*\tUNK\n_World\t名詞,一般,*,*,*,*,*\tUNK",
     ";,HELLO ;,WORLD"},
    {"capitals, full width, a particle",
     "ＡＢＣ\t名詞,固有名詞,組織,*,*,*,ＡＢＣ,エイビーシー,エイビーシー\n"
     "と\t助詞,並立助詞,*,*,*,*,と,ト,ト",
     ";,,ABC-T"},
    {"a capital inside", "iPhone\t名詞,固有名詞,組織,*,*,*,*\tUNK", ";I,PHONE"},
    {"letters then digits", "MP\t名詞,一般,*,*,*,*,*\tUNK\n3\t名詞,数,*,*,*,*,*\tUNK", ";,,MP#C"},
};

TEST(TranscriptionRulesTest, MorphemesBecomeTheCellsTheNotationWrites) {
  for (const RuleCase& c : kRules) {
    // A new source for each row: TableMorphemes never goes back to its start, so one used before
    // would have no morphemes left to give.
    TableMorphemes source(c.morphemes);
    transcription::ParagraphTranscriber transcriber(source);
    std::vector<transcription::BrailleUnit> units;
    std::vector<transcription::Doubt> doubts;
    // The text is rebuilt from the same table, so the byte counts agree when it is read in pieces:
    // 行く。 is 9 bytes, which 行く (6) and 。 (3) cover exactly, leaving the rest for the next piece.
    // Doubts are not checked here, so a row passes whether or not it raises some.
    transcriber.Transcribe(source.Text(), 1, units, doubts);
    EXPECT_EQ(ShowCells(Joined(units)), ShowCells(c.cells)) << c.rule;
  }
}

// A cut is an index into cells before which a line may break. The start and the end of a word are
// not listed, as a cut there would divide nothing.
TEST(TranscriptionRulesTest, CutsNeverPartATwoCellSign) {
  // ぎゃ (^*), が (0x22 *), the number #B and the letters: cuts only before
  // each sign.
  TableMorphemes source(
      "逆\t名詞,一般,*,*,*,*,逆,ギャク,ギャク\n"
      "が\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
      "二\t名詞,数,*,*,*,*,二,ニ,ニ\n冊\t名詞,接尾,助数詞,*,*,*,冊,サツ,サツ");
  transcription::ParagraphTranscriber transcriber(source);
  std::vector<transcription::BrailleUnit> units;
  std::vector<transcription::Doubt> doubts;
  transcriber.Transcribe(source.Text(), 1, units, doubts);
  // Fatal, since the checks below index both words.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(ShowCells(units[0].cells), "^*%\"*");
  // The signs start at 0 (^*), 2 (%) and 3 (が), so 1 and 4 must be absent: they would part the
  // first cell of a sign from its second.
  EXPECT_EQ(units[0].cuts, (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(ShowCells(units[1].cells), "#B:N");
  // Position 1 is missing because it would leave the number sign # on one line and its digit B on
  // the next.
  EXPECT_EQ(units[1].cuts, (std::vector<uint32_t>{2, 3}));
}

// Each kind of doubt comes up once, in the order of the text, and the cells show what is written
// in its place.
TEST(TranscriptionRulesTest, DoubtsNameTheWordAndItsLine) {
  // Here 一 is followed by から and not by a counter, which is what keeps it from becoming a digit as
  // 二 does before 冊.
  TableMorphemes source(
      "ロボ\t名詞,一般,*,*,*,*,*\tUNK\n"
      "が\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
      "一\t名詞,数,*,*,*,*,一,イチ,イチ\n"
      "から\t助詞,格助詞,一般,*,*,*,から,カラ,カラ\n"
      "☆\t記号,一般,*,*,*,*,☆,☆,☆");
  transcription::ParagraphTranscriber transcriber(source);
  std::vector<transcription::BrailleUnit> units;
  std::vector<transcription::Doubt> doubts;
  // The 7 is arbitrary. The transcriber sees one paragraph and cannot know its place in the text,
  // so the caller's number has to come back in the doubts.
  transcriber.Transcribe(source.Text(), 7, units, doubts);
  using K = transcription::Doubt::Kind;
  ASSERT_EQ(doubts.size(), 3u);
  EXPECT_EQ(doubts[0].kind, K::kUnknownWord);
  EXPECT_EQ(doubts[0].word, "ロボ");
  EXPECT_EQ(doubts[1].kind, K::kNumeralKept);
  EXPECT_EQ(doubts[1].word, "一");
  // Units count from 0, so this is the second word, いちから; ロボが is unit 0.
  EXPECT_EQ(doubts[1].unit, 1u);
  // ☆ leaves nothing in the cells compared below, so the doubt is the one trace of it.
  EXPECT_EQ(doubts[2].kind, K::kNoCell);
  for (const auto& d : doubts) EXPECT_EQ(d.text_line, 7u);
  // The unknown word is still written as its kana; the numeral as its reading.
  EXPECT_EQ(ShowCells(Joined(units)), ShowCells("J\"!\"* BR*E"));
}

}  // namespace
}  // namespace rovo::testing
