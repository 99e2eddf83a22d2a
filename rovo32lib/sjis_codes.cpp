/*
 * Builds a table of Shift-JIS codes by UTF-16 unit, filled from the cell tables at construction
 * and extended on first use.
 */
#include "rovo32lib/sjis_codes.h"

#include <string>

#include "platform/codec.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo32 {

SjisCodes::SjisCodes() : codes_(new uint16_t[0x10000]()) {
  rovo::cells::ForEachOutputCharacter([this](char16_t ch) { Of(ch); });
}

uint16_t SjisCodes::Convert(char16_t ch) {
  const std::string sjis = platform::Utf16ToSjis(std::u16string(1, ch));
  // Stays "?" when the codec gives no bytes, more than two or a lone NUL, so a stored code is
  // never 0, which marks an entry not converted yet.
  uint16_t code = '?';
  if (sjis.size() == 2) {
    code =
        static_cast<uint16_t>(static_cast<uint8_t>(sjis[0]) << 8 | static_cast<uint8_t>(sjis[1]));
  } else if (sjis.size() == 1 && sjis[0] != '\0') {
    code = static_cast<uint8_t>(sjis[0]);
  }
  codes_[ch] = code;
  return code;
}

}  // namespace rovo32
