// File-name patterns as the file dialogs take them ("*.vka", "b?.txt"), with
// the case of letters ignored.
#pragma once

#include <string>

namespace platform {

bool NameMatches(const std::string& pattern, const std::string& name);

}  // namespace platform
