#include "platform/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/spawn.h"

namespace platform {

ChildProcess::~ChildProcess() {
  Stop();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args) {
  Stop();
  ended_badly_ = false;
  const SpawnResult started = SpawnWatchedChild(program, args);
  pid_ = started.pid;
  return started.started();
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  pid_t done;
  int status = 0;
  do {
    done = waitpid(pid_, &status, WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done == 0) return true;
  if (done == pid_) {
    ended_badly_ = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
  }
  pid_ = -1;
  return false;
}

void ChildProcess::Stop() {
  if (!Running()) return;
  ended_badly_ = false;
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

namespace {

// The system's own search path for a process without PATH, as execvp uses it.
std::string DefaultSearchPath() {
  const size_t size = confstr(_CS_PATH, nullptr, 0);
  std::string path(size, '\0');
  if (size == 0 || confstr(_CS_PATH, path.data(), size) == 0) return "/bin:/usr/bin";
  path.resize(size - 1);
  return path;
}

}  // namespace

std::string FindProgram(const std::string& program) {
  if (program.empty()) return "";
  if (program.find('/') != std::string::npos) {
    return access(program.c_str(), X_OK) == 0 ? program : "";
  }
  const char* path = std::getenv("PATH");
  const std::string search = path ? path : DefaultSearchPath();
  std::string_view folders = search;
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace platform
