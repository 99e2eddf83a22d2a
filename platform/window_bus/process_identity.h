// A process named so that a later process with the same id is not taken
// for it: the pid together with the process's start time.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace platform {

struct ProcessIdentity {
  pid_t pid = 0;
  uint64_t start_time = 0;  // clock ticks after boot; 0 when unknown
};

ProcessIdentity OwnProcess();

// True while the process runs and belongs to this user.
bool IsRunning(const ProcessIdentity& process);

}  // namespace platform
