#include "rovo/core/transcription/kana_usage.h"

#include "rovo/core/transcription/kana_cells.h"

namespace rovo::transcription {
namespace {

bool AllKana(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t ch : text) {
    if (!IsKana(ch)) return false;
  }
  return true;
}

}  // namespace

bool LengthensWithU(char16_t kana) {
  static constexpr std::u16string_view kRows =
      u"うくすつぬふむゆるぐずづぶぷぅゅヴおこそとのほもよろをごぞどぼぽぉょ";
  return kRows.find(kana) != std::u16string_view::npos;
}

std::u16string BrailleKana(const platform::Morpheme& m, char16_t previous) {
  std::u16string reading = HiraganaOf(m.reading);
  if (reading.empty() || !AllKana(reading)) {
    // An unknown word written in kana reads as it is written.
    std::u16string surface = HiraganaOf(m.surface);
    if (!AllKana(surface)) return {};
    reading = surface;
  }
  // The pronunciation matters only where the reading has a う, は or へ.
  const bool hinted = m.reading.find("ウ") != std::string::npos ||
                      m.reading.find("ハ") != std::string::npos ||
                      m.reading.find("ヘ") != std::string::npos || m.reading.empty();
  const std::u16string spoken = hinted ? HiraganaOf(m.pronunciation) : reading;
  const bool aligned = spoken.size() == reading.size();
  const bool particle = m.part_of_speech == "助詞" || m.part_of_speech == "感動詞";
  for (size_t i = 0; i < reading.size(); ++i) {
    char16_t& ch = reading[i];
    const char16_t before = i == 0 ? previous : reading[i - 1];
    if (aligned && particle &&
        ((ch == u'は' && spoken[i] == u'わ') || (ch == u'へ' && spoken[i] == u'え'))) {
      ch = spoken[i];
    } else if (ch == u'う' && before && LengthensWithU(before)) {
      if (aligned) {
        // The volitional う is an auxiliary of its own (のも|う, ましょ|う).
        const bool volitional = i == 0 && m.part_of_speech == "助動詞";
        if (spoken[i] == u'ー' || volitional) ch = u'ー';
      } else if (!(m.part_of_speech == "動詞" && i + 1 == reading.size())) {
        ch = u'ー';
      }
    }
  }
  return reading;
}

}  // namespace rovo::transcription
