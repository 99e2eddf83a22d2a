// Reading and writing the fixed-size fields of a shared area.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/codec.h"

namespace rovo::area {

inline constexpr size_t kPathBytes = 256;

inline uint32_t Get32(const uint8_t* area, size_t offset) {
  uint32_t v;
  std::memcpy(&v, area + offset, 4);
  return v;
}

inline void Put32(uint8_t* area, size_t offset, uint32_t v) {
  std::memcpy(area + offset, &v, 4);
}

// A zero-terminated path field; a field without its zero ends at its size.
inline std::string GetPath(const uint8_t* area, size_t offset) {
  const char* p = reinterpret_cast<const char*>(area + offset);
  return std::string(p, strnlen(p, kPathBytes));
}

inline void PutPath(uint8_t* area, size_t offset, const std::string& path) {
  size_t n = platform::SjisPrefixLength(path, kPathBytes - 1);
  n = std::min(n, strnlen(path.c_str(), n));
  std::memset(area + offset, 0, kPathBytes);
  std::memcpy(area + offset, path.data(), n);
}

}  // namespace rovo::area
