#include "rovo/core/settings/program_paths.h"

#include <vector>

#include "platform/child_process.h"
#include "platform/process_paths.h"

namespace rovo {
namespace {

std::string g_program_path;
std::string g_program_folder;

struct PathParts {
  std::string folder;     // up to and including the last "/"
  std::string name;       // file name without its extension
  std::string extension;  // from the last "." of the file name, point included
};

// The file name is cut off first, so a dot in a folder name never starts an extension.
// "/home/u/a.b.vka" gives "/home/u/", "a.b" and ".vka".
PathParts Split(const std::string& path) {
  PathParts parts;
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  parts.folder = path.substr(0, name_start);
  std::string file = path.substr(name_start);
  size_t dot = file.rfind('.');
  if (dot == std::string::npos) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.extension = file.substr(dot);
  }
  return parts;
}

}  // namespace

void InitProgramPaths(const std::string& program_path) {
  g_program_path = program_path;
  // Kept with its final slash, so the derived names simply append to it.
  g_program_folder = FolderWithSeparator(program_path);
}

const std::string& ProgramPath() {
  return g_program_path;
}
const std::string& ProgramFolder() {
  return g_program_folder;
}

std::string TitleStem() {
  return std::string("ろーぼ V") + kVersionMajor + "." + kVersionMinor;
}

std::string HelpFolder() {
  // AbsolutePath drops a trailing slash, so it is added back here.
  return AbsolutePath(ProgramFolder() + "../share/rovo/help") + "/";
}

std::string DefaultDataFolder() {
  return platform::HomeFolder() + "/VkaData/";
}

std::string CompanionProgram(const std::string& name) {
  if (!ProgramFolder().empty()) {
    // A distribution may keep the programs the editor alone starts in the
    // prefix's libexec/rovo/ rather than in bin/ beside it.
    for (const char* folder : {"", "../libexec/rovo/"}) {
      const std::string found =
          platform::FindProgram(AbsolutePath(ProgramFolder() + folder + name));
      if (!found.empty()) return found;
    }
  }
  return platform::FindProgram(name);
}

// The phrase window saves the word file, and the program folder of an
// installed editor is not writable: it lives with the user's settings.
std::string InputSupportWordFile() {
  return platform::ConfigFolder() + "Rovo.wrd";
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  PathParts parts = Split(path);
  // Both must be empty: a file called ".rc" has an empty name but is still a file.
  if (parts.name.empty() && parts.extension.empty()) return path;
  return parts.folder + parts.name + extension;
}

std::string FolderOf(const std::string& path) {
  std::string folder = Split(path).folder;
  if (folder.empty()) return ".";
  // Drops the final slash, but a lone "/" stays as the root.
  if (folder.size() > 1) folder.pop_back();
  return folder;
}

std::string FolderWithSeparator(const std::string& path) {
  return Split(path).folder;
}

std::string FileNameOf(const std::string& path) {
  PathParts parts = Split(path);
  return parts.name + parts.extension;
}

std::string DriveOf(const std::string&) {
  return "";
}

std::string ExtensionOf(const std::string& path) {
  return Split(path).extension;
}

std::string AbsolutePath(const std::string& path) {
  std::string full = path;
  if (full.empty() || full[0] != '/') {
    full = platform::CurrentFolder() + "/" + path;
  }
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= full.size()) {
    size_t slash = full.find('/', i);
    if (slash == std::string::npos) slash = full.size();
    std::string part = full.substr(i, slash - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = slash + 1;
  }
  std::string result;
  for (const std::string& part : parts) result += "/" + part;
  return result.empty() ? "/" : result;
}

}  // namespace rovo
