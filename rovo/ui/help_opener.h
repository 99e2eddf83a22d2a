// Opens a help page in the program's help window.
#pragma once

#include <functional>
#include <string>

namespace rovo::ui {

// Opens help folder + `name` ("page.html" or "page.html#anchor") from the
// help folder setting, or the installed pages when it is empty; a missing
// page is said in a message box.
void OpenHelpPage(const char* name);

// Tests see the path instead of a browser window; nullptr restores the desktop.
void SetHelpOpener(std::function<void(const std::string& path)> opener);

}  // namespace rovo::ui
