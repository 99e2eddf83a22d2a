// Six keys pressed together as one braille cell. A chord is complete when
// every dot key pressed since the last chord has been released, in any
// order; auto-repeat changes nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "rovo/core/input/six_dot_layout.h"

namespace rovo {

// One bit per dot (dot k is bit k - 1).
struct ChordWords {
  uint8_t pressed = 0;
  uint8_t released = 0;
};

// Only one window receives keys at a time, so the words are shared by the
// whole process.
ChordWords& ProcessChordWords();

// Key down of a key that takes part in chords, after the command table has
// declined it.
void ChordKeyDown(ChordWords& words, const SixDotKeys& keys, uint8_t key);

// Key up; the cell when this release completes the chord (both words are
// then cleared).
std::optional<char> ChordKeyUp(ChordWords& words, const SixDotKeys& keys, uint8_t key);

}  // namespace rovo
