/*
 * Keeps the table of help pages and joins a page's name to the help folder, either the one chosen
 * in the options or the installed one.
 */
#include "rovo/core/companions/help/help_files.h"

#include <iterator>

#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::help {
namespace {

constexpr HelpFile kHelpFiles[] = {
    {kContents, "menu 40057 目次, command 11"},
    {kSymbolList, "menu 40116 記号入力一覧"},
    {kEditMenu, "catalog input dialog, page delete dialog 159"},
    {kFileMenu, "file insert dialog 157, write-out dialog 158"},
    {kCatalogCopy, "catalog copy dialog"},
    {"HID00000011.HTM", "file-select dialog"},
    {"HID00000013.HTM", "file insert dialog 157"},
    {"HID00000014.HTM", "write-out dialog 158"},
    {"HID00000042.HTM", "folder selection dialog 125"},
    {"HID00000043.HTM", "kana export settings"},
};

}  // namespace

// The span points at the constant table, so it stays valid for the whole run.
std::span<const HelpFile> HelpFiles() {
  return kHelpFiles;
}

// Only two pages have a menu item of their own, so callers must be ready for nullptr.
const char* HelpFileOfMenu(int menu_id) {
  switch (menu_id) {
    case screen::kMenuHelpContents:
      return kContents;
    case screen::kMenuHelpSymbolList:
      return kSymbolList;
    default:
      return nullptr;
  }
}

std::string HelpFolderInUse(const OptionStore& options) {
  std::string folder = options.ChosenHelpFolder();
  // Returned as it is, while a chosen folder gets its "/" added when it lacks one: "/a/help" and
  // "/a/help/" both give "/a/help/".
  if (folder.empty()) return HelpFolder();
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

std::string HelpFilePath(const OptionStore& options, const std::string& name) {
  return HelpFolderInUse(options) + name;
}

// Takes no options, so a chosen help folder has no effect here.
std::string HelpFilePath(const std::string& name) {
  return HelpFolder() + name;
}

}  // namespace rovo::help
