// The test user leaves with the process that made it, and one left by a
// process that died is taken away by the next.
#include "tests/support/second_user.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

bool UserExists(pid_t maker) {
  return getpwnam(("rovo-intruder-" + std::to_string(maker)).c_str()) != nullptr;
}

// A child that makes its user, then ends by `how`: 0 exits, else the signal.
pid_t ChildMakingItsUser(int how) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!rovo::testing::SecondUser()) _exit(2);
    if (how) raise(how);
    std::exit(0);
  }
  return pid;
}

TEST(SecondUser, LeavesWithItsProcessAndALeftoverGoesWithTheNext) {
  ROVO_REQUIRE_SECOND_USER(geteuid() == 0 ? std::optional<uid_t>(0) : std::nullopt);
  int status = 0;
  const pid_t killed = ChildMakingItsUser(SIGKILL);
  waitpid(killed, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(UserExists(killed));  // nothing ran at its end

  const pid_t ended = ChildMakingItsUser(0);
  waitpid(ended, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(UserExists(ended));
  EXPECT_FALSE(UserExists(killed));
}

}  // namespace
