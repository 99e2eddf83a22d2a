#include "companions/rovodic/core/word_division.h"

#include <iterator>
#include <string_view>

#include "companions/rovodic/core/kana_text.h"
#include "platform/codec.h"

namespace rovodic {
namespace {

std::string Hiragana(const std::string& utf8) {
  return platform::Utf16ToUtf8(ToHiragana(platform::Utf8ToUtf16(utf8)));
}

Morpheme MorphemeOf(const platform::Morpheme& analysed) {
  Morpheme m;
  m.surface = analysed.surface;
  m.part_of_speech = analysed.part_of_speech;
  m.sub_class = analysed.sub_class;
  m.spoken = Hiragana(analysed.pronunciation.empty() ? m.surface : analysed.pronunciation);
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

bool WordDivider::Open(const std::string& dictionary_folder, std::string& error) {
  return mecab_.Open(dictionary_folder, error);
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

Division WordDivider::Divide(const std::string& utf8) {
  Division division;
  if (!mecab_.open() || utf8.empty()) return division;
  mecab_.Analyse(SpeltForAnalysis(utf8), analysed_);
  for (const platform::Morpheme& analysed : analysed_) {
    Morpheme m = MorphemeOf(analysed);
    const Morpheme* previous = division.morphemes.empty() ? nullptr : &division.morphemes.back();
    if (m.part_of_speech == "記号" && m.sub_class == "空白") {
      division.morphemes.push_back(m);
      continue;  // the analysis, not the user's blanks, divides
    }
    if (StaysAttached(m, previous) && !division.words.empty()) {
      division.words.back() += m.spoken;
    } else {
      division.words.push_back(m.spoken);
    }
    division.morphemes.push_back(std::move(m));
  }
  return division;
}

}  // namespace rovodic
