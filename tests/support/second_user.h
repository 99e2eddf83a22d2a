// Another local user for tests of what one user may do to another's files.
// Only root can make or act as one: elsewhere a developer's test skips the
// parts that need one, while a CI run (which is root) fails rather than skip.
#pragma once

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

extern char** environ;

namespace rovo::testing {

// The uid of the test user "rovo-intruder", made with useradd when missing;
// nothing when not running as root.
inline std::optional<uid_t> SecondUser() {
  constexpr const char* kName = "rovo-intruder";
  if (geteuid() != 0) return std::nullopt;
  if (const passwd* pw = getpwnam(kName)) return pw->pw_uid;
  const char* argv[] = {"useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                        kName,     nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "useradd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (const passwd* pw = getpwnam(kName)) return pw->pw_uid;
  return std::nullopt;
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
