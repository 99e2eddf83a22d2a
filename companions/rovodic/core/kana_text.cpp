#include "companions/rovodic/core/kana_text.h"

namespace rovodic {
namespace {

// ァ..ヶ and ぁ..ゖ lie 0x60 apart; ヷ..ヺ and the rest have no hiragana.
constexpr char16_t kKatakanaFirst = u'ァ', kKatakanaLast = u'ヶ';
constexpr char16_t kHiraganaFirst = u'ぁ', kHiraganaLast = u'ゖ';
constexpr char16_t kDistance = kKatakanaFirst - kHiraganaFirst;

}  // namespace

std::u16string ToHiragana(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= kKatakanaFirst && c <= kKatakanaLast) c = static_cast<char16_t>(c - kDistance);
  }
  return out;
}

std::u16string ToKatakana(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= kHiraganaFirst && c <= kHiraganaLast) c = static_cast<char16_t>(c + kDistance);
  }
  return out;
}

}  // namespace rovodic
