/*
 * Brings numbers into one written form and then into cells. JoinNumbers runs over the morphemes
 * first, so that a number the analyser split is seen whole. Kanji numerals are then evaluated in
 * groups between the large units, and digit text is folded to ASCII. Both end as ASCII digits for
 * AppendNumberCells.
 */
#include "rovo/core/transcription/numbers.h"

#include "platform/codec.h"

namespace rovo::transcription {
namespace {

constexpr std::u16string_view kKanjiDigits = u"〇一二三四五六七八九";
constexpr std::u16string_view kKanjiNumeralChars = u"〇一二三四五六七八九十百千万億兆";

bool IsSeparator(char16_t ch) {
  return ch == u'.' || ch == u'．' || ch == u',' || ch == u'，';
}

bool AllDigits(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t ch : text) {
    if (!IsDigitChar(ch)) return false;
  }
  return true;
}

bool IsNumeralMorpheme(const platform::Morpheme& m) {
  return m.part_of_speech == "名詞" && m.sub_class == "数";
}

// The value of a group below 10000 written with 十, 百 and 千 (or digits
// alone, 二〇二七).
std::optional<unsigned> GroupValue(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  // Without a scale kanji the digits are read by position, and a digit's index in kKanjiDigits is
  // its value. More than four digits would leave the range of a group and give nothing.
  if (text.find_first_of(u"十百千") == std::u16string_view::npos) {
    if (text.size() > 4) return std::nullopt;
    unsigned v = 0;
    for (char16_t ch : text) v = v * 10 + static_cast<unsigned>(kKanjiDigits.find(ch));
    return v;
  }
  unsigned total = 0, digit = 0;
  bool have_digit = false;
  // A digit waits until its scale arrives, and a scale without one counts once: 三百十五 adds 3 * 100,
  // then 1 * 10, and the 5 left over is added after the loop, for 315.
  for (char16_t ch : text) {
    size_t d = kKanjiDigits.find(ch);
    if (d != std::u16string_view::npos) {
      if (have_digit) return std::nullopt;  // 二三十: not a number as written
      digit = static_cast<unsigned>(d);
      have_digit = true;
      continue;
    }
    unsigned scale = ch == u'十' ? 10 : ch == u'百' ? 100 : 1000;
    total += (have_digit ? digit : 1) * scale;
    have_digit = false;
  }
  if (have_digit) total += digit;
  return total;
}

}  // namespace

bool IsDigitChar(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || (ch >= u'０' && ch <= u'９');
}

bool IsKanjiNumeral(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t ch : text) {
    if (kKanjiNumeralChars.find(ch) == std::u16string_view::npos) return false;
  }
  return true;
}

// The text must hold nothing but digits, points and commas, since any other character is simply
// narrowed to a char.
std::string AsciiNumber(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) {
    if (ch >= u'０' && ch <= u'９') ch = static_cast<char16_t>(ch - u'０' + u'0');
    if (ch == u'．') ch = u'.';
    if (ch == u'，') ch = u',';
    out += static_cast<char>(ch);
  }
  return out;
}

// A result has at least one group, because empty text is refused by IsKanjiNumeral. One group that
// cannot be read rejects the whole numeral.
std::optional<std::vector<NumeralGroup>> KanjiNumeralGroups(std::u16string_view text) {
  if (!IsKanjiNumeral(text)) return std::nullopt;
  struct Large {
    char16_t kanji;
    std::u16string_view kana;
  };
  static constexpr Large kLarge[] = {{u'兆', u"ちょー"}, {u'億', u"おく"}, {u'万', u"まん"}};
  std::vector<NumeralGroup> groups;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    for (const Large& large : kLarge) {
      if (text[i] != large.kanji) continue;
      NumeralGroup group;
      // Nothing between the last large unit and this one leaves digits empty, so 万 alone is
      // written as its kana without a number.
      if (i > start) {
        std::optional<unsigned> v = GroupValue(text.substr(start, i - start));
        if (!v) return std::nullopt;
        group.digits = std::to_string(*v);
      }
      group.unit = large.kana;
      groups.push_back(std::move(group));
      start = i + 1;
    }
  }
  // What follows the last large unit is a group without a unit: in 三万五千 start is 2 here, and 五千
  // becomes 5000.
  if (start < text.size()) {
    std::optional<unsigned> v = GroupValue(text.substr(start));
    if (!v) return std::nullopt;
    groups.push_back({std::to_string(*v), {}});
  }
  return groups;
}

void AppendNumberCells(std::string_view ascii, std::string& cells) {
  cells += kNumberSign;
  for (char c : ascii) {
    if (c >= '1' && c <= '9') {
      cells += static_cast<char>('A' + (c - '1'));
    } else if (c == '0') {
      cells += 'J';
    } else if (c == '.') {
      cells += '1';
    } else if (c == ',') {
      cells += '\'';
    }
  }
}

void JoinNumbers(std::vector<platform::Morpheme>& morphemes) {
  // In place, so that the morphemes keep their strings' buffers for the
  // next piece.
  size_t kept = 0;
  // The morphemes before kept are finished, and the one at kept - 1 is the number that may still
  // grow. As kept does not pass i, the look ahead at i + 1 sees a morpheme not yet moved.
  for (size_t i = 0; i < morphemes.size(); ++i) {
    platform::Morpheme& m = morphemes[i];
    // Only numerals join, and the 名詞 the analyser makes of "." and ",".
    if (kept > 0 && !m.blank_before && IsNumeralMorpheme(morphemes[kept - 1]) &&
        (IsNumeralMorpheme(m) || m.part_of_speech == "名詞")) {
      platform::Morpheme& last = morphemes[kept - 1];
      const std::u16string last_text = platform::Utf8ToUtf16(last.surface);
      const std::u16string text = platform::Utf8ToUtf16(m.surface);
      // For 3 . 14 the point joins first, then 14 joins because the text so far ends in a
      // separator.
      const bool digits = AllDigits(text) && !last_text.empty() &&
                          (IsDigitChar(last_text.back()) || IsSeparator(last_text.back()));
      // A separator joins only between digits with no blank on either side, so the point that ends
      // a sentence after a number stays apart.
      const bool separator = text.size() == 1 && IsSeparator(text[0]) && AllDigits(last_text) &&
                             i + 1 < morphemes.size() && !morphemes[i + 1].blank_before &&
                             AllDigits(platform::Utf8ToUtf16(morphemes[i + 1].surface));
      const bool kanji = IsNumeralMorpheme(m) && IsKanjiNumeral(text) && IsKanjiNumeral(last_text);
      if (digits || separator || kanji) {
        last.surface += m.surface;
        last.reading += m.reading;
        last.pronunciation += m.pronunciation;
        last.sub_class = "数";
        continue;
      }
    }
    // Swapping instead of copying leaves the dropped morpheme's buffers in the list, and the test
    // avoids swapping an element with itself.
    if (kept != i) std::swap(morphemes[kept], m);
    ++kept;
  }
  morphemes.resize(kept);
}

}  // namespace rovo::transcription
