// The four input methods by the numbers the document and the
// settings keep, and the two kinds they fall into.
#pragma once

namespace rovo {

enum InputMethodValue : int {
  kSixDotRomaji = 0,
  kAlphanumericKana = 1,
  kRomaji = 2,
  kSixDotKana = 3,
};

// Cells typed as chords of six keys.
constexpr bool IsSixDotMethod(int method) {
  return method == kSixDotRomaji || method == kSixDotKana;
}

// Letters typed on the keyboard and turned into cells.
constexpr bool IsKeyboardMethod(int method) {
  return method == kAlphanumericKana || method == kRomaji;
}

}  // namespace rovo
