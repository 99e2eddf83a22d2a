// The command-line speaker (speech device 2): a program and its arguments
// from the settings, started for each text with the text as one last
// argument, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/child_process.h"

namespace rovo::speech {

inline constexpr char kDefaultSpeakerCommand[] = "espeak-ng -v ja";

// The program and its arguments: blanks separate, double quotes keep blanks
// inside one argument. The default command when the setting is empty.
std::vector<std::string> SplitSpeakerCommand(std::string_view command);

class CommandLineSpeaker {
 public:
  // `command` as the setting holds it (UTF-8).
  explicit CommandLineSpeaker(std::string command) : command_(std::move(command)) {}
  // A changed setting; a speaker still running is stopped.
  void SetCommand(std::string command) {
    if (command == command_) return;
    Stop();
    command_ = std::move(command);
  }

  // True when the program can be found.
  bool Available() const;
  // False when the program could not be started.
  bool Speak(const std::string& text);
  bool Running() { return process_.Running(); }
  void Stop() { process_.Stop(); }
  // The last speaker ended with an error status or a signal.
  bool Failed() const { return process_.EndedBadly(); }
  // The program's name as the command names it.
  std::string ProgramName() const { return SplitSpeakerCommand(command_).front(); }

 private:
  std::string command_;
  platform::ChildProcess process_;
};

}  // namespace rovo::speech
