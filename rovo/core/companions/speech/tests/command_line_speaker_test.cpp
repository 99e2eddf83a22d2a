/*
 * Exercises the command-line speaker at two levels: splitting a configured command into words, and
 * running a real child process. The process tests put a small shell script in a temporary folder
 * and use it as the speaker, so the arguments it received can be read back from a file. That file
 * is complete once the script has ended, so a test waits for the end before it reads.
 */
#include "rovo/core/companions/speech/command_line_speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace rovo::speech {
namespace {

// Quotes are the way to keep a blank inside a word, and a quoted empty string still counts as a
// word. An empty command falls back to the espeak-ng words.
TEST(SplitSpeakerCommand, BlanksSeparateAndQuotesGroup) {
  struct Case {
    const char* command;
    std::vector<std::string> words;
  } cases[] = {
      {"espeak-ng -v ja", {"espeak-ng", "-v", "ja"}},
      {"  /opt/my speaker/say  ", {"/opt/my", "speaker/say"}},
      {"\"/opt/my speaker/say\" -r 3", {"/opt/my speaker/say", "-r", "3"}},
      {"say \"\"", {"say", ""}},
      {"", {"espeak-ng", "-v", "ja"}},
      {"say ; rm -rf ~", {"say", ";", "rm", "-rf", "~"}},  // no shell: words as they are
  };
  for (const Case& c : cases) EXPECT_EQ(SplitSpeakerCommand(c.command), c.words) << c.command;
}

// A speaker script that writes its arguments, one per line, then waits.
class SpeakerScript : public ::testing::Test {
 protected:
  // mkdtemp writes the folder's real name into pattern, so that must be a writable array. The
  // stream is a temporary and closes at the end of its statement, before the script is made
  // executable and run.
  SpeakerScript() {
    char pattern[] = "/tmp/rovo-speaker-XXXXXX";
    folder_ = mkdtemp(pattern);
    script_ = folder_ + "/say";
    std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.out\"\n"
                              "[ \"$1\" = slow ] && sleep 30\nexit 0\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }
  ~SpeakerScript() override { std::filesystem::remove_all(folder_); }

  // Polls up to 500 times, 10 ms apart, so a speaker that hangs fails the test after about five
  // seconds.
  bool WaitUntilEnded(CommandLineSpeaker& speaker) {
    for (int i = 0; i < 500 && speaker.Running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !speaker.Running();
  }
  std::string Output() {
    std::ifstream in(script_ + ".out");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string folder_;
  std::string script_;
};

TEST_F(SpeakerScript, TheTextIsOneLastArgumentUntouchedByAnyShell) {
  CommandLineSpeaker speaker("\"" + script_ + "\" -v ja");
  ASSERT_TRUE(speaker.Available());
  // A shell would run touch, expand the star and split at the semicolon; the expected output has
  // the whole text as one line.
  ASSERT_TRUE(speaker.Speak("あい $(touch pwned); `x` *"));
  ASSERT_TRUE(WaitUntilEnded(speaker));
  EXPECT_EQ(Output(), "-v\nja\nあい $(touch pwned); `x` *\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SpeakerScript, StopEndsASpeakerAtOnceAndAMissingProgramIsReported) {
  // The script sees slow as its first argument and sleeps for 30 seconds, so ending within five
  // shows that Stop did not wait for it.
  CommandLineSpeaker speaker("\"" + script_ + "\" slow");
  ASSERT_TRUE(speaker.Speak("text"));
  EXPECT_TRUE(speaker.Running());
  const auto start = std::chrono::steady_clock::now();
  speaker.Stop();
  EXPECT_FALSE(speaker.Running());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  CommandLineSpeaker missing(folder_ + "/no-such-speaker");
  EXPECT_FALSE(missing.Available());
  EXPECT_FALSE(missing.Speak("text"));
  EXPECT_FALSE(missing.Running());
}

}  // namespace
}  // namespace rovo::speech
