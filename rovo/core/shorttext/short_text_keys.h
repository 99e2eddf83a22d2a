// The keys short texts are registered under: two Shift-JIS bytes, a
// half-width katakana followed by a blank or by a voicing mark. The TDF type
// knows the 48 plain keys, the QPN type adds the 25 voiced and semi-voiced
// ones; files always carry all 73 in one fixed order.
#pragma once

#include <string>
#include <vector>

namespace rovo {

inline constexpr int kShortTextTypeTdf = 0;
inline constexpr int kShortTextTypeQpn = 1;
inline constexpr size_t kShortTextRecords = 73;

// The key set of a type (any value other than 1 is the TDF type), in list order.
const std::vector<std::string>& ShortTextKeys(int type);

// The keys in the order a file's records are written.
const std::vector<std::string>& ShortTextFileOrder();

}  // namespace rovo
