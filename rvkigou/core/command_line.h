// The options the panel answers without opening a window, so that they work
// where there is no display: --help and --version.
#pragma once

#include <optional>
#include <string>

namespace rvkigou {

// What to print on standard output before ending with status 0, for the
// program's arguments; nothing when the panel is to open.
std::optional<std::string> InfoToPrint(int argc, const char* const* argv);

}  // namespace rvkigou
