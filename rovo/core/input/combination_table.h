// The keys that combine with the kana before the caret instead of being typed
// (small kana and voicing marks), and for each combination group the kana it
// may follow and the romaji key that replaces the pair.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace rovo {

inline constexpr int kModifierCount = 11;

// The modifier index of romaji keys (L keys before X keys; case ignored) and
// of kana-keyboard keys (exact).
std::optional<int> ModifierOfRomaji(std::string_view keys);
std::optional<int> ModifierOfKanaKey(std::string_view keys);
// The L and X romaji keys of the small-kana modifiers, for the prefix test.
std::span<const std::string_view> SmallKanaRomajiKeys();

struct Combination {
  char16_t kana;
  std::string_view romaji;
};

// The group of modifier m: m itself for 0..8; the voicing group for 9; the
// semi-voicing group for 10.
std::span<const Combination> CombinationGroup(int modifier);

// Kana written with two cells (a voicing or semi-voicing cell and the kana).
bool IsTwoCellKana(char16_t kana);

}  // namespace rovo
