/*
 * Maps typed keys to a modifier number from 0 to 10, standing for a small kana or a voicing mark,
 * and maps that number to the kana it combines with and the romaji of each result.
 * ModifierOfRomaji and ModifierOfKanaKey give the number that CombinationGroup takes, so one
 * numbering ties the key lists and the groups together. The tables are constant, so the spans
 * handed out stay valid while the program runs.
 */
#include "rovo/core/input/combination_table.h"

#include <array>

#include "rovo/core/input/romaji_table.h"

namespace rovo {
namespace {

// The L and X spellings must keep the same order, eight each: the index modulo 8 is the modifier,
// so "XYU" at index 14 gives 6, like "LYU".
constexpr std::string_view kSmallKanaKeys[] = {"LA", "LI", "LU", "LE", "LO", "LYA", "LYU", "LYO",
                                               "XA", "XI", "XU", "XE", "XO", "XYA", "XYU", "XYO"};
constexpr int kSmallKanaModifiers = 8;
// Held as a char because this value may be negative in one, and would then not equal the integer
// 0xDE.
constexpr char kVoicingKey = '\xDE';
constexpr char kTildeKey = '~';
constexpr char kSemiVoicingKey = '\xDF';
// ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ ﾞ ~ ﾟ
constexpr std::array<char, kModifierCount> kKanaKeys = {
    '\xA7', '\xA8', '\xA9',      '\xAA',    '\xAB',         '\xAC',
    '\xAD', '\xAE', kVoicingKey, kTildeKey, kSemiVoicingKey};

// Pairs a base kana with the romaji of the combined sound: く with the small a is "QA".
constexpr Combination kSmallA[] = {
    {u'く', "QA"}, {u'つ', "TSA"}, {u'ふ', "FA"}, {u'ぐ', "GWA"}, {u'ヴ', "VA"}};
constexpr Combination kSmallI[] = {{u'て', "THI"}, {u'す', "SFI"}, {u'で', "DHI"}, {u'ず', "ZFI"},
                                   {u'く', "KWI"}, {u'う', "WHI"}, {u'つ', "TSI"}, {u'ふ', "FI"},
                                   {u'ぐ', "GWI"}, {u'ヴ', "VI"}};
constexpr Combination kSmallU[] = {{u'と', "THO"}, {u'ど', "DWU"}};
constexpr Combination kSmallE[] = {{u'き', "KYE"}, {u'ひ', "HYE"}, {u'い', "YHE"}, {u'に', "NYE"},
                                   {u'ち', "CHE"}, {u'し', "SYE"}, {u'じ', "JE"},  {u'く', "KWE"},
                                   {u'ふ', "FE"},  {u'う', "WHE"}, {u'つ', "TSE"}, {u'ぐ', "GYE"},
                                   {u'ヴ', "BYE"}};
constexpr Combination kSmallO[] = {{u'ふ', "FO"},  {u'う', "WHO"}, {u'つ', "TSO"},
                                   {u'く', "KWO"}, {u'ヴ', "VO"},  {u'ぐ', "GWO"}};
constexpr Combination kSmallYa[] = {{u'き', "KYA"}, {u'し', "SYA"}, {u'り', "RYA"}, {u'に', "NYA"},
                                    {u'ち', "CHA"}, {u'ひ', "HYA"}, {u'み', "MYA"}, {u'ぎ', "GYA"},
                                    {u'じ', "JA"},  {u'ぢ', "DYA"}, {u'び', "BYA"}, {u'ぴ', "PYA"}};
constexpr Combination kSmallYu[] = {{u'き', "KYU"}, {u'し', "SYU"}, {u'り', "RYU"}, {u'に', "NYU"},
                                    {u'ち', "CHU"}, {u'ひ', "HYU"}, {u'み', "MYU"}, {u'ぎ', "GYU"},
                                    {u'じ', "JU"},  {u'ぢ', "DYU"}, {u'び', "BYU"}, {u'ふ', "FYU"},
                                    {u'て', "THU"}, {u'ぴ', "PYU"}, {u'ヴ', "BHU"}, {u'で', "DHU"}};
constexpr Combination kSmallYo[] = {{u'ひ', "HYO"}, {u'み', "MYO"}, {u'り', "RYO"}, {u'に', "NYO"},
                                    {u'ち', "CHO"}, {u'し', "SYO"}, {u'き', "KYO"}, {u'び', "BYO"},
                                    {u'ぢ', "DYO"}, {u'じ', "JO"},  {u'ぎ', "GYO"}, {u'ぴ', "PYO"},
                                    {u'ふ', "FYO"}, {u'ヴ', "VYO"}};
constexpr Combination kVoicing[] = {
    {u'か', "GA"}, {u'き', "GI"}, {u'く', "GU"}, {u'け', "GE"}, {u'こ', "GO"}, {u'さ', "ZA"},
    {u'し', "ZI"}, {u'す', "ZU"}, {u'せ', "ZE"}, {u'そ', "ZO"}, {u'た', "DA"}, {u'ち', "DI"},
    {u'つ', "DU"}, {u'て', "DE"}, {u'と', "DO"}, {u'は', "BA"}, {u'ひ', "BI"}, {u'ふ', "BU"},
    {u'へ', "BE"}, {u'ほ', "BO"}, {u'う', "VU"}};
constexpr Combination kSemiVoicing[] = {
    {u'は', "PA"}, {u'ひ', "PI"}, {u'ふ', "PU"}, {u'へ', "PE"}, {u'ほ', "PO"}};

// In modifier order, except that the tilde has no entry of its own; adding or moving a group means
// adjusting CombinationGroup as well.
constexpr std::span<const Combination> kGroups[] = {kSmallA,  kSmallI,     kSmallU,  kSmallE,
                                                    kSmallO,  kSmallYa,    kSmallYu, kSmallYo,
                                                    kVoicing, kSemiVoicing};

// Being voiced is not enough to be listed: が and ば are absent.
constexpr std::u16string_view kTwoCellKana = u"ぎぐじずぢでどびぴヴ";

}  // namespace

std::optional<int> ModifierOfRomaji(std::string_view keys) {
  for (size_t i = 0; i < std::size(kSmallKanaKeys); ++i) {
    if (SameIgnoringCase(keys, kSmallKanaKeys[i])) return static_cast<int>(i % kSmallKanaModifiers);
  }
  // The length check also keeps keys[0] from being read when there are no keys.
  if (keys.size() != 1) return std::nullopt;
  if (keys[0] == kVoicingKey) return 8;
  if (keys[0] == kTildeKey) return 9;
  if (keys[0] == kSemiVoicingKey) return 10;
  return std::nullopt;
}

std::optional<int> ModifierOfKanaKey(std::string_view keys) {
  if (keys.size() != 1) return std::nullopt;
  // The position in kKanaKeys is the modifier, so its order must agree with kGroups.
  for (int i = 0; i < kModifierCount; ++i) {
    if (keys[0] == kKanaKeys[i]) return i;
  }
  return std::nullopt;
}

std::span<const std::string_view> SmallKanaRomajiKeys() {
  return kSmallKanaKeys;
}

std::span<const Combination> CombinationGroup(int modifier) {
  // A number out of range gives an empty group instead of a read past the table.
  if (modifier < 0 || modifier >= kModifierCount) return {};
  // The tilde (9) uses the voicing group at index 8, which puts semi-voicing (10) at index 9.
  return kGroups[modifier == 10 ? 9 : (modifier == 9 ? 8 : modifier)];
}

bool IsTwoCellKana(char16_t kana) {
  return kTwoCellKana.find(kana) != std::u16string_view::npos;
}

}  // namespace rovo
