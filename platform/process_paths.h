// Where the running program and the per-user folders are.
#pragma once

#include <string>

namespace platform {

// Full path of the running program (from /proc/self/exe).
std::string ProgramPath();

// $XDG_CONFIG_HOME/rovo/ (or ~/.config/rovo/), created when missing; ends in "/".
std::string ConfigFolder();

// $XDG_RUNTIME_DIR/rovo/ (or /tmp/rovo-$UID/), created with mode 0700 when
// missing; ends in "/". Buffers, shared areas and sockets live here.
std::string RuntimeFolder();

// ~ (from $HOME, else the password database).
std::string HomeFolder();

// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path, unsigned mode = 0755);

bool FileExists(const std::string& path);

// The file a path leads to, through any symbolic links; the path itself when
// it does not exist yet.
std::string ResolvedPath(const std::string& path);

}  // namespace platform
