/*
 * Starts programs with posix_spawn and collects them with waitpid polls that do not block.
 * SpawnProgram and SpawnProgramOnPath go through Spawn, which sweeps finished children out of a
 * list guarded by a mutex and then adds the new pid. SpawnWatchedChild goes straight to
 * StartChild, so its pid never enters that list and its caller has to wait for it. WatchStart may
 * itself reap a listed child; the next sweep then drops the stale entry.
 */
#include "platform/spawn.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

extern char** environ;

namespace platform {
namespace {

// Children are not waited for by their starter; keeping their ids lets later
// starts collect the finished ones so that no zombies pile up.
std::mutex children_mutex;
std::vector<pid_t> children;

// Call with children_mutex held. waitpid gives 0 only for a child still running, so an entry goes
// both when its child is reaped here and when -1 tells that it was reaped elsewhere.
void ReapFinished() {
  std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

static SpawnResult StartChild(const std::string& path, const std::vector<std::string>& args,
                              bool search_path) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // The pointers lead into path and args, which outlive the spawn call; the null marks the end of
  // the vector.
  argv.push_back(nullptr);

  // The new program starts with no signal blocked and default handlers, as a
  // program started from the desktop does.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  SpawnResult result;
  pid_t pid = -1;
  int error = search_path ? posix_spawnp(&pid, path.c_str(), nullptr, &attr, argv.data(), environ)
                          : posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  // The posix_spawn functions return the error number instead of setting errno.
  if (error != 0) {
    result.error = error;
  } else {
    result.pid = pid;
  }
  return result;
}

static SpawnResult Spawn(const std::string& path, const std::vector<std::string>& args,
                         bool search_path) {
  SpawnResult result = StartChild(path, args, search_path);
  std::lock_guard lock(children_mutex);
  ReapFinished();
  if (result.started()) children.push_back(result.pid);
  return result;
}

SpawnResult SpawnProgram(const std::string& path, const std::vector<std::string>& args) {
  return Spawn(path, args, false);
}

SpawnResult SpawnProgramOnPath(const std::string& name, const std::vector<std::string>& args) {
  return Spawn(name, args, true);
}

StartWatch WatchStart(pid_t pid, int milliseconds) {
  StartWatch watch;
  if (pid <= 0) return watch;
  // With 25 this polls at about 0, 10 and 20 ms; with 0 it still polls once.
  for (int waited = 0; waited <= milliseconds; waited += 10) {
    int status = 0;
    pid_t done;
    do {
      done = waitpid(pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done < 0) return watch;  // already reaped: nothing more is known
    if (done == pid) {
      if (WIFSIGNALED(status)) {
        watch.ended_badly = true;
        watch.signal = WTERMSIG(status);
      } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        watch.ended_badly = true;
        watch.exit_code = WEXITSTATUS(status);
      }
      return watch;
    }
    usleep(10000);
  }
  return watch;
}

SpawnResult SpawnWatchedChild(const std::string& name, const std::vector<std::string>& args) {
  return StartChild(name, args, true);
}

}  // namespace platform
