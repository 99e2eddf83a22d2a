// The tool's command line, read before any window so that --help, --version
// and a mistyped option answer without a display.
#pragma once

#include <string>
#include <vector>

#include "companions/rovodic/core/request_text.h"
#include "platform/early_answer.h"

namespace rovodic {

// args: the arguments after the program name. The answer has an exit status
// when the tool is not to run; otherwise it runs on `request`. Only the first
// argument can be an option: the text after a request is taken as it is,
// dashes and all.
platform::EarlyAnswer ReadCommandLine(const std::vector<std::string>& args, Request& request);

}  // namespace rovodic
