#include "platform/name_pattern.h"

#include <fnmatch.h>

namespace platform {

bool NameMatches(const std::string& pattern, const std::string& name) {
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace platform
