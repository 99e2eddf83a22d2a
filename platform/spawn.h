// Starting another program with an argument vector, never through a shell, so
// that arguments with blanks, quotes or semicolons reach it as they are.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

struct SpawnResult {
  pid_t pid = -1;  // the started process; -1 when it did not start
  int error = 0;   // errno of the failure
  bool started() const { return pid > 0; }
};

// Starts the program at `path` with `args` as argv[1..]. The started process
// runs on by itself; the finished ones are reaped on later calls.
SpawnResult SpawnProgram(const std::string& path, const std::vector<std::string>& args);

// The same for a program found by name in the folders of $PATH.
SpawnResult SpawnProgramOnPath(const std::string& name, const std::vector<std::string>& args);

// Starts a child its caller waits for itself (it is not reaped here); the
// name is searched in $PATH when it holds no "/".
SpawnResult SpawnWatchedChild(const std::string& name, const std::vector<std::string>& args);

// How a started program went in its first moments. A program that cannot
// load its libraries or reach the display ends at once; its starter would
// otherwise wait in silence for a window that never comes.
struct StartWatch {
  bool ended_badly = false;  // ended with a non-zero status or by a signal
  int exit_code = 0;
  int signal = 0;
};

// Watches the child `pid` (started by SpawnProgram) for up to `milliseconds`,
// returning early once it has ended.
StartWatch WatchStart(pid_t pid, int milliseconds);

}  // namespace platform
