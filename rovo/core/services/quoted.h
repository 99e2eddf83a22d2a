// Cells and lines are written in double quotes so that their blanks survive
// the trimming of a profile-file read.
#pragma once

#include <string>
#include <string_view>

namespace rovo {

inline std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

}  // namespace rovo
