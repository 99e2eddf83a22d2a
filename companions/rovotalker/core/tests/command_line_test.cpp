// The talker's command line: the options it starts with, and the lines
// that end it at once with a usage error.
#include "companions/rovotalker/core/command_line.h"

#include <gtest/gtest.h>

#include <optional>

namespace talker {
namespace {

TEST(CommandLine, StartsWithTheOptionsGivenOrRefusesTheLine) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit_status;  // nothing: runs
    std::string wav_folder;
    int speed;
  };
  const Case cases[] = {
      {{}, std::nullopt, "", 5},
      {{"--wav-folder", "/w", "--speed", "7"}, std::nullopt, "/w", 7},
      {{"--wav-folder=/w", "--speed=1"}, std::nullopt, "/w", 1},
      // The editor passes its stored speed unchecked.
      {{"--speed", "12"}, std::nullopt, "", 5},
      {{"--speed", "-3"}, std::nullopt, "", 5},
      {{"--speed", "fast"}, 2, "", 5},
      {{"--speed"}, 2, "", 5},
      {{"--speed="}, 2, "", 5},
      {{"speech.txt"}, 2, "", 5},
      {{"-w", "/w"}, 2, "", 5},
      {{"--wav-folder", "/w", "--help"}, 0, "/w", 5},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    StartOptions start;
    const platform::EarlyAnswer answer = ReadCommandLine(c.args, start);
    EXPECT_EQ(answer.exit_status, c.exit_status) << line;
    EXPECT_EQ(answer.err.empty(), c.exit_status != 2) << line;
    if (c.exit_status) continue;
    EXPECT_EQ(start.wav_folder, c.wav_folder) << line;
    EXPECT_EQ(start.speed, c.speed) << line;
  }
}

}  // namespace
}  // namespace talker
