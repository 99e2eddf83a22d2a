// The escape sequences of the romaji table: its last rows, from 293 on.
#pragma once

#include <span>

#include "rovo/core/input/romaji_table.h"

namespace rovo::help {

inline constexpr size_t kFirstSequenceRow = 293;

inline std::span<const RomajiRow> SymbolSequences() {
  return RomajiTable().subspan(kFirstSequenceRow);
}

}  // namespace rovo::help
