// The help pages the editor opens, each with the command or dialog that
// names it; they lie in the help folder.
#pragma once

#include <span>
#include <string>

namespace rovo {
class OptionStore;
}

namespace rovo::help {

inline constexpr const char* kContents = "index.html";          // menu 40057, command 11
inline constexpr const char* kSymbolList = "kigou.html";        // menu 40116
inline constexpr const char* kEditMenu = "editmenu.html";       // catalog input, page delete
inline constexpr const char* kFileMenu = "filemenu.html";       // file insert, write out
inline constexpr const char* kCatalogCopy = "HID00000116.HTM";  // catalog copy

struct HelpFile {
  const char* name;
  const char* opened_by;
};

// Every page that a command or a dialog names.
std::span<const HelpFile> HelpFiles();

// The help page a menu command opens; nullptr for other commands.
const char* HelpFileOfMenu(int menu_id);

// The help folder setting when it names one, else the installed pages
// (HelpFolder()); ends in "/".
std::string HelpFolderInUse(const OptionStore& options);

std::string HelpFilePath(const OptionStore& options, const std::string& name);
// The installed page.
std::string HelpFilePath(const std::string& name);

}  // namespace rovo::help
