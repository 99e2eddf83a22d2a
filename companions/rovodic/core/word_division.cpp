/*
 * Divides a phrase into braille words by running it through MeCab and joining the morphemes again
 * by part of speech. Open has to succeed first; until then Divide returns an empty result. Divide
 * respells long vowels for the analysis, turns each node into a Morpheme with its spoken form, and
 * asks StaysAttached whether that form extends the last word or starts a new one.
 */
#include "companions/rovodic/core/word_division.h"

#include <mecab.h>

#include <iterator>
#include <string_view>

#include "companions/rovodic/core/kana_text.h"
#include "platform/codec.h"

namespace rovodic {
namespace {

// Counted from 0 in MeCab's comma-separated feature string. Words unknown to the dictionary can
// have fewer fields, so the size is checked before use.
constexpr size_t kSpokenField = 8;

std::vector<std::string> FeatureFields(const char* feature) {
  std::vector<std::string> fields;
  std::string_view rest(feature);
  while (true) {
    size_t comma = rest.find(',');
    fields.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return fields;
}

std::string Hiragana(const std::string& utf8) {
  return platform::Utf16ToUtf8(ToHiragana(platform::Utf8ToUtf16(utf8)));
}

Morpheme MorphemeOf(const mecab_node_t& node) {
  Morpheme m;
  // The surface of a node is not zero-terminated; it runs on into the rest of the sentence, so the
  // length is needed.
  m.surface.assign(node.surface, node.length);
  std::vector<std::string> f = FeatureFields(node.feature);
  m.part_of_speech = f[0];
  if (f.size() > 1) m.sub_class = f[1];
  bool has_spoken = f.size() > kSpokenField && f[kSpokenField] != "*";
  m.spoken = Hiragana(has_spoken ? f[kSpokenField] : m.surface);
  return m;
}

// Braille writes the long vowel of the u and o rows as ー (こーえん for
// こうえん); the analysis knows the words by their spelling, so a ー after a
// hiragana is spelt out again for it. Katakana words keep their ー.
std::string SpeltForAnalysis(const std::string& utf8) {
  static const std::u16string rows[] = {
      u"あかさたなはまやらわがざだばぱぁゃゎ", u"いきしちにひみりぎじぢびぴぃ",
      u"うくすつぬふむゆるぐずづぶぷぅゅ", u"えけせてねへめれげぜでべぺぇ",
      u"おこそとのほもよろをごぞどぼぽぉょ"};
  static const char16_t spelt[] = {u'あ', u'い', u'う', u'え', u'う'};
  std::u16string text = platform::Utf8ToUtf16(utf8);
  // Starts at 1 because a leading ー has no vowel before it to lengthen.
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] != u'ー') continue;
    for (size_t r = 0; r < std::size(rows); ++r) {
      // In こーえん the こ is in the last row, so ー becomes う and the analysis sees こうえん. The text is
      // changed in place, so a second ー follows the vowel just written: こーー becomes こうう.
      if (rows[r].find(text[i - 1]) != std::u16string::npos) text[i] = spelt[r];
    }
  }
  return platform::Utf16ToUtf8(text);
}

}  // namespace

std::string Division::Text() const {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

WordDivider::WordDivider() = default;

WordDivider::~WordDivider() {
  if (mecab_) mecab_destroy(mecab_);
}

bool WordDivider::Open(const std::string& dictionary_folder, std::string& error) {
  std::string dicdir = "--dicdir=" + dictionary_folder;
  char program[] = "rovodic";
  char* argv[] = {program, dicdir.data(), nullptr};
  mecab_ = mecab_new(2, argv);
  if (!mecab_) {
    error = "形態素解析の辞書が開けません: " + dictionary_folder;
    return false;
  }
  // Divide hands over UTF-8 bytes, so a dictionary in another charset would not match them.
  // Clearing the pointer after destroying it keeps open() false and stops the destructor from
  // freeing it again.
  const mecab_dictionary_info_t* info = mecab_dictionary_info(mecab_);
  std::string charset = info && info->charset ? info->charset : "";
  if (charset != "UTF-8" && charset != "utf8" && charset != "utf-8") {
    mecab_destroy(mecab_);
    mecab_ = nullptr;
    error = "形態素解析の辞書が UTF-8 ではありません: " + dictionary_folder;
    return false;
  }
  return true;
}

// The rules run in order. Whatever follows a prefix joins it, even a noun; then particles,
// auxiliaries, suffixes and dependent words join what precedes them. A full stop, comma or closing
// bracket joins too, unless a symbol comes before it: in 。」 the bracket starts a word of its own.
// An opening bracket also starts a new word.
bool StaysAttached(const Morpheme& m, const Morpheme* previous) {
  if (!previous) return false;
  if (previous->part_of_speech == "接頭詞") return true;
  if (m.part_of_speech == "助詞" || m.part_of_speech == "助動詞") return true;
  if (m.sub_class == "接尾" || m.sub_class == "非自立") return true;
  // Punctuation closes the word it follows.
  return m.part_of_speech == "記号" && previous->part_of_speech != "記号" &&
         (m.sub_class == "句点" || m.sub_class == "読点" || m.sub_class == "括弧閉");
}

Division WordDivider::Divide(const std::string& utf8) const {
  Division division;
  if (!mecab_ || utf8.empty()) return division;
  // Kept in a named string for the whole loop, because the nodes' surfaces can point into this
  // text.
  const std::string spelt = SpeltForAnalysis(utf8);
  const mecab_node_t* node = mecab_sparse_tonode2(mecab_, spelt.data(), spelt.size());
  for (; node; node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    Morpheme m = MorphemeOf(*node);
    // Points into the vector, so it may be used only until the push_back that ends the round.
    const Morpheme* previous = division.morphemes.empty() ? nullptr : &division.morphemes.back();
    if (m.part_of_speech == "記号" && m.sub_class == "空白") {
      // The blank is recorded and becomes the previous morpheme, but it adds no word. A particle
      // after it still joins the last word.
      division.morphemes.push_back(m);
      continue;  // the analysis, not the user's blanks, divides
    }
    // If the phrase opens with a blank, there is a previous morpheme but no word yet, and back()
    // on the empty list would be invalid.
    if (StaysAttached(m, previous) && !division.words.empty()) {
      // For 公園で the noun gives こーえん and the particle で is added to it, making the one word こーえんで.
      division.words.back() += m.spoken;
    } else {
      division.words.push_back(m.spoken);
    }
    division.morphemes.push_back(std::move(m));
  }
  return division;
}

}  // namespace rovodic
