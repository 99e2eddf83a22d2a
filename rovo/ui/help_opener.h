// Opens a help page with the desktop's own opener, never through a shell.
#pragma once

#include <functional>
#include <string>

namespace rovo::ui {

// Opens help folder + `name`; what the desktop answers is ignored.
void OpenHelpPage(const char* name);

// Tests see the path instead of a browser window; nullptr restores the desktop.
void SetHelpOpener(std::function<void(const std::string& path)> opener);

}  // namespace rovo::ui
