/*
 * Decides from part-of-speech tags whether a morpheme starts a braille word, and counts morae for
 * the length test on compound nouns. JoiningOf looks only at a morpheme and its predecessor, and
 * its first matching rule wins; kCompound leaves the final choice to the caller.
 */
#include "rovo/core/transcription/word_division.h"

namespace rovo::transcription {
namespace {

bool Is(const platform::Morpheme& m, std::string_view pos, std::string_view sub = {}) {
  return m.part_of_speech == pos && (sub.empty() || m.sub_class == sub);
}

bool AfterTe(const platform::Morpheme& previous) {
  return Is(previous, "助詞", "接続助詞") && (previous.surface == "て" || previous.surface == "で");
}

bool IsKanji(char16_t ch) {
  return (ch >= 0x4E00 && ch <= 0x9FFF) || (ch >= 0x3400 && ch <= 0x4DBF) || ch == u'々';
}

// The formal nouns that are written on: the rest (こと, もの, ため) apart.
bool AttachedFormalNoun(const platform::Morpheme& m) {
  return m.surface == "の" || m.surface == "ん" || m.surface == "みたい";
}

}  // namespace

bool IsCompoundPart(const platform::Morpheme& m) {
  if (m.part_of_speech != "名詞") return false;
  return m.sub_class == "一般" || m.sub_class == "サ変接続" || m.sub_class == "固有名詞" ||
         m.sub_class == "形容動詞語幹" || m.sub_class == "副詞可能";
}

Joining JoiningOf(const platform::Morpheme& m, const platform::Morpheme& previous) {
  // Tested first, so a prefix holds on to whatever follows, even a noun that would otherwise stand
  // apart.
  if (Is(previous, "接頭詞")) return Joining::kAttached;
  if (Is(m, "助詞") || Is(m, "助動詞")) return Joining::kAttached;
  if (m.sub_class == "接尾") return Joining::kAttached;
  if (Is(m, "名詞", "非自立"))
    return AttachedFormalNoun(m) ? Joining::kAttached : Joining::kNewWord;
  if (Is(m, "動詞", "非自立") || Is(m, "形容詞", "非自立")) {
    // In 読ん, で, いる the helper verb follows the particle で and stands apart; directly after a verb
    // stem it is written on.
    return AfterTe(previous) ? Joining::kNewWord : Joining::kAttached;
  }
  // A compound verb: the stem of the first verb, then the second (読み続ける).
  if (Is(m, "動詞") && Is(previous, "動詞") && previous.conjugation_form == "連用形") {
    return Joining::kAttached;
  }
  if (IsCompoundPart(m) && IsCompoundPart(previous)) return Joining::kCompound;
  return Joining::kNewWord;
}

int MoraCount(std::u16string_view kana, std::u16string_view surface) {
  static constexpr std::u16string_view kSmall = u"ゃゅょぁぃぅぇぉゎャュョァィゥェォヮ";
  int morae = 0;
  for (char16_t ch : kana) {
    if (kSmall.find(ch) == std::u16string_view::npos) ++morae;
  }
  // Only raises short readings: 秘書 (ひしょ) has two morae and becomes 3, while 学校 (がっこう) keeps its 4,
  // since っ is not in kSmall.
  if (surface.size() == 2 && IsKanji(surface[0]) && IsKanji(surface[1]) && morae < kUnitOfMeaning) {
    morae = kUnitOfMeaning;
  }
  return morae;
}

}  // namespace rovo::transcription
