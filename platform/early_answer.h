// A program's answer to its command line before any window opens, so that
// --help, --version and a mistyped option need no display. The companions
// share it so that they answer alike.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/standard_descriptors.h"

namespace platform {

struct EarlyAnswer {
  std::optional<int> exit_status;  // nothing: the program goes on to run
  std::string out;                 // for standard output
  std::string err;                 // for standard error
};

// Help or version text, and status 0.
inline EarlyAnswer PrintedAnswer(std::string text) {
  return {0, std::move(text), {}};
}

// "program: text" and the hint to --help, and status 2.
inline EarlyAnswer UsageError(const std::string& program, const std::string& text) {
  return {2, {}, program + ": " + text + "\n使い方は " + program + " --help で表示されます\n"};
}

// Writes the answer's texts; its status, or 1 when the text for the
// standard output could not be written there.
inline int Give(const EarlyAnswer& answer) {
  const bool written = answer.out.empty() || WriteStandardOutput(answer.out);
  std::fputs(answer.err.c_str(), stderr);
  return written ? answer.exit_status.value_or(0) : 1;
}

}  // namespace platform
