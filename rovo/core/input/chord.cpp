/*
 * Collects the dot bits of keys going down and coming up, and yields one cell when the two sets
 * agree.
 */
#include "rovo/core/input/chord.h"

namespace rovo {
namespace {

uint8_t DotBit(const SixDotKeys& keys, uint8_t key) {
  uint8_t bits = 0;
  for (size_t k = 0; k < keys.dots.size(); ++k) {
    // Key code 0 never matches, so a dot set to 0 has no key.
    if (key != 0 && keys.dots[k] == key) bits |= static_cast<uint8_t>(1u << k);
  }
  return bits;
}

}  // namespace

ChordWords& ProcessChordWords() {
  static ChordWords words;
  return words;
}

void ChordKeyDown(ChordWords& words, const SixDotKeys& keys, uint8_t key) {
  words.pressed |= DotBit(keys, key);
}

std::optional<char> ChordKeyUp(ChordWords& words, const SixDotKeys& keys, uint8_t key) {
  words.released |= DotBit(keys, key) & words.pressed;
  // Without the test for 0, a key up with nothing pressed would complete an empty chord.
  if (words.released == 0 || words.released != words.pressed) return std::nullopt;
  char cell = CellOfDots(words.pressed);
  words = {};
  return cell;
}

}  // namespace rovo
