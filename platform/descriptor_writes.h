// Whole writes to an open file descriptor: a short write or an interrupted
// call goes on until every byte is written or a real error stops it.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

bool WriteAll(int fd, std::string_view bytes);
// At the offset `at`, leaving the descriptor's own position alone.
bool WriteAllAt(int fd, std::string_view bytes, uint64_t at);

}  // namespace platform
