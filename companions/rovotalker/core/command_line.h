// The talker's command line, read before any window so that --help,
// --version and a mistyped option answer without a display.
#pragma once

#include <string>
#include <vector>

#include "platform/early_answer.h"
#include "protocols/talker.h"

namespace talker {

struct StartOptions {
  std::string wav_folder;  // "" to play the speech
  int speed = protocols::talker::kUsualSpeed;
};

// args: the arguments after the program name. The answer has an exit status
// when the talker is not to run; otherwise it runs with `start`.
platform::EarlyAnswer ReadCommandLine(const std::vector<std::string>& args, StartOptions& start);

}  // namespace talker
