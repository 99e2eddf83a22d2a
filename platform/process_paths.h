// Where the running program and the per-user folders are.
#pragma once

#include <string>

namespace platform {

// Full path of the running program (from /proc/self/exe).
std::string ProgramPath();

// $XDG_CONFIG_HOME/rovo/ (or ~/.config/rovo/), created when missing; ends in "/".
std::string ConfigFolder();

// $XDG_CACHE_HOME/rovo/ (or ~/.cache/rovo/), created when missing; ends in "/".
std::string CacheFolder();

// $XDG_STATE_HOME/rovo/ (or ~/.local/state/rovo/), created when missing with
// mode 0700, as its parents; ends in "/".
std::string StateFolder();

// $XDG_RUNTIME_DIR/rovo/ when that folder is the user's own (mode 0700, not a
// link), else <CacheFolder>run/; never a predictable name in a shared folder.
// The folder is made with mode 0700, opened without following links and
// checked by owner and mode on its descriptor; ends in "/". Buffers, shared
// areas and sockets live here. Empty when no private folder can be had.
std::string RuntimeFolder();
// The descriptor of the folder RuntimeFolder() last returned (kept open for
// the process), for file operations relative to it; -1 when there is none.
int RuntimeFolderFd();
// A descriptor (the caller's to close) for file operations inside `folder`:
// the verified runtime folder's own when `folder` is RuntimeFolder(), else
// `folder` opened as a folder. -1 when it cannot be opened.
int OpenFolderFd(const std::string& folder);

// Opens (making it with mode 0700 when missing) the folder `name` inside the
// folder `parent_fd` without following a link, and returns its descriptor
// when it belongs to this user; its mode is narrowed to 0700 through the
// descriptor. -1 otherwise.
int OpenPrivateFolder(int parent_fd, const char* name);

// ~ (from $HOME, else the password database).
std::string HomeFolder();
// $HOME alone; empty when it is not set.
std::string HomeVariable();

// The folder this process works in; "/" when it cannot be told.
std::string CurrentFolder();

// The mount table of this process (/proc/self/mounts); empty when unreadable.
std::string MountTable();

// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path, unsigned mode = 0755);

bool FileExists(const std::string& path);

// True when the two paths name one file (same device and inode, however it
// is reached: a linked folder, a hard link); for paths that do not exist,
// when they are the same string.
bool IsSameFile(const std::string& a, const std::string& b);

// The file a path leads to, through any symbolic links; the path itself when
// it does not exist yet.
std::string ResolvedPath(const std::string& path);

}  // namespace platform
