// Finding the editor window that shows a file, by its title: every editor's
// title begins with the program's display name and ends with its file path.
#pragma once

#include <optional>
#include <string>

#include "platform/window_bus/window_bus.h"

namespace rovo {

// The program's display name, Shift-JIS, as titles carry it.
const std::string& EditorDisplayName();

// True when an editor's title (Shift-JIS) names `path` as its file.
bool TitleShowsFile(const std::string& title, const std::string& path);

// True also when the title's path is another name of the file `path` names.
bool TitleShowsSameFile(const std::string& title, const std::string& path);

// The first window in window order whose title begins with the display name
// and ends with `path` as its own field, or with another name of its file.
std::optional<platform::WindowId> FindEditorWithFile(platform::WindowBus& bus,
                                                     const std::string& path);

}  // namespace rovo
