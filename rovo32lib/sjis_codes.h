// The Shift-JIS form of every character the converter writes, converted once
// from the cell tables (the one source of the readings) with the project's
// codec, and kept as numbers the converter copies out directly.
#pragma once

#include <cstdint>
#include <memory>

namespace rovo32 {

class SjisCodes {
 public:
  SjisCodes();

  // The Shift-JIS of ch: lead byte << 8 | trail byte, or the byte itself for
  // a single-byte character. A character the tables do not hold is converted
  // on first use.
  uint16_t Of(char16_t ch) {
    const uint16_t code = codes_[ch];
    return code ? code : Convert(ch);
  }

 private:
  uint16_t Convert(char16_t ch);

  std::unique_ptr<uint16_t[]> codes_;  // by UTF-16 unit; 0 not converted yet
};

// Appends the Shift-JIS bytes of a code of SjisCodes.
inline char* PutSjis(char* out, uint16_t code) {
  if (code > 0xFF) {
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return out + 2;
  }
  out[0] = static_cast<char>(code);
  return out + 1;
}

}  // namespace rovo32
