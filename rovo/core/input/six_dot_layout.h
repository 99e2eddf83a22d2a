// Which keyboard keys act as the six dots of a braille writer, by layout
// 0..6, and the cell a set of dots makes. Keys are virtual-key codes.
#pragma once

#include <array>
#include <cstdint>

namespace rovo {

class OptionStore;

// The user layout's record: dots 1..6, then the keys of "next line start"
// (command 67) and "delete left" (command 65).
using SixKeyRecord = std::array<uint8_t, 8>;

struct SixDotKeys {
  std::array<uint8_t, 6> dots{};
  uint8_t next_line_key = 0;    // command 67 while a six-dot method is active
  uint8_t delete_left_key = 0;  // command 65
};

inline constexpr int kUserLayout = 6;

SixDotKeys DotKeysOfLayout(int layout, const SixKeyRecord& user);

// The user record is read when the window is created and after the settings
// dialog; the layout itself is read at every use.
class SixDotKeyTable {
 public:
  void Load(const OptionStore& options);
  SixDotKeys Current(const OptionStore& options) const;
  const SixKeyRecord& user() const { return user_; }

 private:
  SixKeyRecord user_{};
};

// Letter, digit and punctuation keys form chords in every layout; the
// keypad keys too in the keypad layouts 4 and 5, which are made of them.
bool TakesPartInChord(uint8_t key, int layout);

// The cell code of a set of dots (dot k is bit k - 1).
char CellOfDots(uint8_t dots);

}  // namespace rovo
