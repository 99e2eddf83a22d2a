// Finding the editor window that shows a file, by its title: every editor's
// title begins with the program's display name and ends with its file path.
#pragma once

#include <optional>
#include <string>

#include "platform/window_bus/window_bus.h"

namespace rovo {

// The program's display name, Shift-JIS, as titles carry it.
const std::string& EditorDisplayName();

// The first window in window order whose title is not empty, begins with
// the display name and contains `path`, compared in upper case.
std::optional<platform::WindowId> FindEditorWithFile(platform::WindowBus& bus,
                                                     const std::string& path);

// ASCII letters in upper case; two-byte Shift-JIS characters kept as they are.
std::string SjisUpper(const std::string& s);

}  // namespace rovo
