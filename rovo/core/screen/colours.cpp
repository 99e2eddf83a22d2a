/*
 * Holds the colour table of the three schemes and looks colours up in it, replacing numbers
 * outside the table with a usable colour.
 */
#include "rovo/core/screen/colours.h"

#include <array>
#include <cstddef>

namespace rovo::screen {
namespace {

// Splits 0xRRGGBB by shifting and keeping the low byte: 0xa0a0f0 gives a0, a0 and f0.
constexpr Rgb Hex(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb)};
}

// 66 bytes per scheme in the original; here one row of 22 colours each.
constexpr std::array<std::array<Rgb, kColourCount>, kSchemeCount> kSchemes = {{
    // 0: black ground, green cells ("黒地に緑文字(VEKA風)")
    {Hex(0x000000), Hex(0xffffff), Hex(0x00ff00), Hex(0x00ffff), Hex(0x606060), Hex(0x008080),
     Hex(0xffffff), Hex(0xffffff), Hex(0x606060), Hex(0xffffff), Hex(0x00ffff), Hex(0x008080),
     Hex(0x000000), Hex(0xffffff), Hex(0x00ffff), Hex(0x008080), Hex(0x00ffff), Hex(0xc0c0c0),
     Hex(0x000000), Hex(0xffffff), Hex(0xffffff), Hex(0x000000)},
    // 1: black ground, white cells ("黒地に白文字")
    {Hex(0x000000), Hex(0xffffff), Hex(0xffffff), Hex(0x00ffff), Hex(0x606060), Hex(0x008080),
     Hex(0xffffff), Hex(0xffffff), Hex(0x606060), Hex(0xffffff), Hex(0xffffff), Hex(0x008080),
     Hex(0x000000), Hex(0xffffff), Hex(0xffffff), Hex(0x606060), Hex(0xffffff), Hex(0xc0c0c0),
     Hex(0x000000), Hex(0xffffff), Hex(0xffffff), Hex(0x000000)},
    // 2: white ground, black cells ("白地に黒文字(Winメモ帳風)")
    {Hex(0xffffff), Hex(0x000000), Hex(0x000000), Hex(0x0000ff), Hex(0xc0c0c0), Hex(0xa0a0f0),
     Hex(0x000000), Hex(0x000000), Hex(0xc0c0c0), Hex(0x000000), Hex(0x000000), Hex(0xc0c0c0),
     Hex(0xffffff), Hex(0x000000), Hex(0x0000ff), Hex(0xa0a0f0), Hex(0x000000), Hex(0xc0c0c0),
     Hex(0x000000), Hex(0x000000), Hex(0xffffff), Hex(0x000000)},
}};

}  // namespace

Rgb ColourOf(int scheme, int index) {
  // The two range checks differ. A bad index gives white in whatever scheme, whereas a bad scheme
  // falls back to scheme 0 and keeps the index: scheme 5 with index 2 gives the green 0x00ff00.
  // Both checks must come before the casts, which would turn a negative number into a huge
  // subscript.
  if (index < 0 || index >= kColourCount) return Hex(0xffffff);
  if (scheme < 0 || scheme >= kSchemeCount) scheme = 0;
  return kSchemes[static_cast<size_t>(scheme)][static_cast<size_t>(index)];
}

}  // namespace rovo::screen
