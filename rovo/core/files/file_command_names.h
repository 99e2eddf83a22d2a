// Names the file commands make: the untitled document's name, the print
// copy's name, the name a save writes to, and the texts of a failed start.
#pragma once

#include <ctime>
#include <string>

#include "platform/spawn.h"

namespace rovo {

class OptionStore;

inline constexpr const char* kUntitledStem = "NewVekaFile";

// The folder offered for new documents, ending in "/".
std::string DocumentDataFolder(const OptionStore& options);
// Where a new book is named: the document folder, made when it is not there
// yet, or the home folder when it cannot be made, so that the title names
// the folder the save dialog really opens.
std::string NewBookFolder(const OptionStore& options);

// A typed name that is not there: the one file of its folder whose name is
// the same with letter case ignored (typed with Caps Lock on), else the
// name as it was typed.
std::string MatchingNameIgnoringCase(const std::string& path);

// "NewVekaFile" + n + ".vka" in the folder.
std::string UntitledName(const std::string& folder, int number);

// Where print copies wait for the printing program: the user's cache folder
// ($XDG_CACHE_HOME/rovo/print/ or ~/.cache/rovo/print/, created when missing),
// since the program folder is not writable on an installed system.
std::string PrintCopyFolder();

// That folder + "_TmpVka" + the time as YYYYMMDDhhmmss + ".vka".
std::string PrintCopyPath(const std::tm& local_time);
std::string PrintCopyPath();

// The chosen save name with the document extension made whole: "vka" after a
// bare point, ".vka" where there is no extension at all.
std::string SaveTargetPath(const std::string& chosen);

// True for ".vka" in any letter case.
bool HasVkaExtension(const std::string& path);
// The same for ".pef", a book in the embossers' exchange format.
bool HasPefExtension(const std::string& path);

// A program start's outcome as the codes its callers know: above 31 is a
// start, 2 file not found, 3 path not found, 4 too many open files, 8 out of
// memory, 0 out of system memory.
int StartResultCode(const platform::SpawnResult& result);
std::string StartFailureText(int code, const std::string& program_name);

}  // namespace rovo
