// A program run to its end with standard output to /dev/null, as the
// benchmarks of whole programs start one: its exit status, wall time and
// peak resident memory.
#pragma once

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <string>
#include <vector>

namespace rovo::bench {

struct ProgramRun {
  bool started = false;
  int status = -1;  // the exit status; -1 when it did not exit
  double seconds = 0;
  long peak_bytes = 0;  // counts the starting process's own peak as well
};

inline ProgramRun RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ProgramRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    run.started = true;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.peak_bytes = usage.ru_maxrss * 1024L;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

}  // namespace rovo::bench
