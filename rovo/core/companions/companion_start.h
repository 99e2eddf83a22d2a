// Starting a companion program (printing, dictionary, symbol panel, talker)
// so that no failed start goes unsaid: the message names the program and
// why it did not run.
#pragma once

#include <string>
#include <vector>

namespace rovo {

class MessageHost;

// How long a started companion is watched for ending at once (a library
// that cannot load, a display it cannot reach).
inline constexpr int kCompanionStartWatchMs = 400;

// Starts `name` from `path` (as CompanionProgram found it; "" when the
// look-up found none) with `args`. A start that fails or a program that ends
// badly in its first moments is said once in a message box with `caption`;
// false then.
bool StartCompanion(const std::string& name, const std::string& path,
                    const std::vector<std::string>& args, MessageHost& messages,
                    const std::string& caption);

}  // namespace rovo
