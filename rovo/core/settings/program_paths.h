// The program's fixed names and the paths derived from where it runs, plus
// the path functions the file commands share. Paths are POSIX: the drive part
// is always empty and the separator is "/".
#pragma once

#include <string>

namespace rovo {

inline constexpr const char* kVersionMajor = "1";
inline constexpr const char* kVersionMinor = "04";

// Fills the process-wide program path and folder; start-up calls it first.
void InitProgramPaths(const std::string& program_path);

const std::string& ProgramPath();
const std::string& ProgramFolder();  // ends in "/"

std::string TitleStem();          // "ろーぼ V1.04"
std::string HelpFolder();         // <prefix>/share/rovo/help/
std::string DefaultDataFolder();  // ~/VkaData/
// A companion program: the one beside the running editor first (a build or
// an install keeps them together), then the one in the installed prefix's
// libexec/rovo/, then the one on $PATH; "" when none can be run. Every start
// of a companion and the menus greyed for a missing one look it up here.
std::string CompanionProgram(const std::string& name);
std::string InputSupportWordFile();  // configuration folder + "Rovo.wrd"

// Path functions; each returns a new string.
std::string ReplaceExtension(const std::string& path, const std::string& extension);
std::string FolderOf(const std::string& path);
std::string FolderWithSeparator(const std::string& path);
std::string FileNameOf(const std::string& path);
std::string DriveOf(const std::string& path);
std::string ExtensionOf(const std::string& path);

// The path made absolute and free of "." and ".." parts (no links resolved).
std::string AbsolutePath(const std::string& path);

}  // namespace rovo
