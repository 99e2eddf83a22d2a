// --help and --version answer where there is no display at all.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

struct Finished {
  int status = -1;
  std::string out;
};

// Unsets the three variables for this one command and collects its standard output; error output
// is not captured. `status` stays -1 when popen fails.
Finished RunWithoutDisplay(const std::string& option) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " RVKIGOU_PROGRAM " " + option;
  Finished f;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return f;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) f.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code. A command that did not exit normally counts as
  // -1, so it cannot pass for 0.
  f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return f;
}

TEST(RvkigouProgram, HelpAndVersionNeedNoDisplay) {
  const std::pair<const char*, std::string> cases[] = {
      {"--help", "使い方: rvkigou [オプション]\n"},
      {"-h", "使い方: rvkigou [オプション]\n"},
      {"--version", "rvkigou " RVKIGOU_VERSION "\n"},
  };
  for (const auto& [option, start] : cases) {
    const Finished f = RunWithoutDisplay(option);
    EXPECT_EQ(f.status, 0) << option;
    EXPECT_EQ(f.out.substr(0, start.size()), start) << option;
  }
  // The loop checks the beginning of the output; here nothing may follow the version line either.
  EXPECT_EQ(RunWithoutDisplay("--version").out, "rvkigou " RVKIGOU_VERSION "\n");
}

}  // namespace
