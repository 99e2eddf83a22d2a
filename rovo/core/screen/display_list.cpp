#include "rovo/core/screen/display_list.h"

#include <string_view>

namespace rovo::screen {
namespace {

// North American Braille ASCII: the character whose cell has dot pattern i
// (bit 0 = dot 1 ... bit 5 = dot 6) is kByPattern[i].
constexpr std::string_view kByPattern =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

struct DotTable {
  uint8_t dots[0x60] = {};
  constexpr DotTable() {
    for (size_t i = 0; i < kByPattern.size(); ++i) {
      dots[static_cast<unsigned char>(kByPattern[i]) - 0x20] = static_cast<uint8_t>(i);
    }
  }
};

constexpr DotTable kDots;

}  // namespace

uint8_t DotsOfCellChar(char16_t ch) {
  if (ch < 0xFF01 || ch > 0xFF5E) return 0;
  unsigned cell = 0x21 + (ch - 0xFF01);
  if (cell >= 0x60) cell -= 0x20;
  return DotsOfCell(static_cast<unsigned char>(cell));
}

uint8_t DotsOfCell(unsigned char cell) {
  return cell >= 0x20 && cell <= 0x5F ? kDots.dots[cell - 0x20] : 0;
}

}  // namespace rovo::screen
