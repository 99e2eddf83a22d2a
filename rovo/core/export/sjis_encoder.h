// Shift-JIS for text made one character at a time. Each distinct character
// is converted by the codec once and remembered, so long exports pay the
// codec's price only for the few characters they use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rovo {

class SjisEncoder {
 public:
  SjisEncoder() : codes_(0x10000, 0) {}
  void Append(std::u16string_view text, std::string& out);
  // From now on `from` is written as `to` is.
  void Substitute(char16_t from, char16_t to) { codes_[from] = Code(to); }

 private:
  // 0: not converted yet; 0x01nn: the one byte nn; else lead << 8 | trail.
  uint16_t Code(char16_t ch);
  std::vector<uint16_t> codes_;
};

}  // namespace rovo
