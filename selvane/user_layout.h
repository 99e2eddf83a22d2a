// The six-key user layout: the keys of dots 1..6, then the keys that act as
// "next line start" and "delete left" while a six-dot method is active, as
// Windows virtual-key codes (0: no key).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace selvane {

using UserLayout = std::array<uint8_t, 8>;

inline constexpr int kUserLayoutKeys = 8;
inline constexpr int kDotKeys = 6;
inline constexpr UserLayout kDefaultUserLayout = {'F', 'D', 'S', 'J', 'K', 'L', 0, 0};

// "１の点(&1)" .. "６の点(&6)", "次行頭(&N)", "左１削(&B)".
const char* UserLayoutLabel(int slot);

// What the user sees for a key: "F", "テンキー4", "Enter", "なし" for 0.
std::string KeyName(uint8_t key);

// Empty when `key` may go into `slot` of `layout`; otherwise the message,
// naming the slot that already has it when that is the reason. Dots take
// letter, digit and punctuation keys only: the chord input takes no others
// in the user layout.
std::string CheckKeyForSlot(const UserLayout& layout, int slot, uint8_t key);

// Empty when the whole layout may be stored: every dot has a key and no key
// serves two slots.
std::string CheckUserLayout(const UserLayout& layout);

}  // namespace selvane
