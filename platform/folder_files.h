// Small files written whole inside a private folder, through the folder's
// descriptor: written under a temporary name that holds the writer's pid,
// then renamed into place, so that readers never see half of a file and the
// leftovers of a writer that died can be told apart and removed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Marks the temporary name of a file being written: "<name>.new<pid>".
inline constexpr const char* kTempMark = ".new";

// Writes `bytes` as the file `name` in the folder `dir_fd` (mode 0600, never
// through a link). False when it cannot be written.
bool PutFileAt(int dir_fd, const std::string& name, const std::string& bytes);
// Reads the file `name` of the folder `dir_fd`, not through a link.
bool ReadFileAt(int dir_fd, const std::string& name, std::string& bytes);
// Opens the regular file `name` of the folder `dir_fd` for reading and
// writing, never through a link; a missing one is made (mode 0600) only as a
// new file. -1 when neither works.
int OpenOrMakeFileAt(int dir_fd, const std::string& name);

// The temporary name this process writes `name` under.
std::string TempFileName(const std::string& name);
// The pid held by a temporary name; nothing for any other name.
std::optional<pid_t> TempFileWriter(std::string_view name);
// True when no process has the pid any more.
bool WriterIsGone(pid_t pid);
// This process's pid, as its temporary names hold it.
pid_t OwnPid();
// Removes the temporary files of the folder whose writers are gone.
void RemoveStaleTempFiles(int dir_fd);

}  // namespace platform
