// Numbers in page lines: digit cells A..I for 1..9 and J for 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rovo {

// The value of the digit cells at the start of text; 0 when there are none.
uint64_t ParseBrailleNumber(std::string_view text);
std::string FormatBrailleNumber(uint64_t n);

}  // namespace rovo
