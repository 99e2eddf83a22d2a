// Another local user for tests of what one user may do to another's files.
// Only root can make or act as one: elsewhere a developer's test skips the
// parts that need one, while a CI run (which is root) fails rather than skip.
// Each test process makes a user of its own, so that tests running side by
// side do not remove one another's, and removes it when it ends; one left
// by a process that died is removed by the next test that makes one.
#pragma once

#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace rovo::testing {

namespace second_user_detail {

constexpr const char* kPrefix = "rovo-intruder-";

inline bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The users "rovo-intruder-<pid>" whose process has ended.
inline void RemoveUsersOfEndedProcesses() {
  std::vector<std::string> stale;
  setpwent();
  while (const passwd* pw = getpwent()) {
    const std::string name = pw->pw_name;
    if (name.rfind(kPrefix, 0) != 0) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + std::char_traits<char>::length(kPrefix), &end, 10);
    if (pid > 0 && *end == 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      stale.push_back(name);
  }
  endpwent();
  for (const std::string& name : stale) Run({"userdel", name});
}

inline const std::string& OwnName() {
  static const std::string name = kPrefix + std::to_string(getpid());
  return name;
}

}  // namespace second_user_detail

// The uid of this process's test user, made with useradd on first use and
// removed with userdel when the process exits; nothing when not root.
inline std::optional<uid_t> SecondUser() {
  namespace d = second_user_detail;
  if (geteuid() != 0) return std::nullopt;
  if (const passwd* pw = getpwnam(d::OwnName().c_str())) return pw->pw_uid;
  d::RemoveUsersOfEndedProcesses();
  // Another test's useradd may hold the lock of /etc/passwd for a moment.
  for (int attempt = 0; attempt < 50 && !getpwnam(d::OwnName().c_str()); ++attempt) {
    if (!d::Run({"useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                 d::OwnName()}))
      usleep(100 * 1000);
  }
  const passwd* pw = getpwnam(d::OwnName().c_str());
  if (!pw) return std::nullopt;
  static const pid_t maker = getpid();
  std::atexit([] {
    // A forked child that exits normally must not take the user away.
    if (getpid() == maker) d::Run({"userdel", d::OwnName()});
  });
  return pw->pw_uid;
}

// Runs f() in a child process acting as `uid`; true when f returned true.
template <class F>
bool AsUser(uid_t uid, F&& f) {
  pid_t pid = fork();
  if (pid == 0) {
    bool ok = setgid(uid) == 0 && setuid(uid) == 0 && f();
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rovo::testing

#define ROVO_REQUIRE_SECOND_USER(other)                                       \
  do {                                                                        \
    if (!(other)) {                                                           \
      if (std::getenv("CI")) FAIL() << "CI must run as root: no second user"; \
      GTEST_SKIP() << "needs root to make a second user";                     \
    }                                                                         \
  } while (false)
