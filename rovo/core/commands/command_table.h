// The command numbers' short labels for the function-key bands and the
// descriptions of the commands the editor does not offer.
#pragma once

#include <optional>
#include <string>

namespace rovo::commands {

// UTF-8. Command 10 names the input method in force.
std::string CommandLabel(int number, int input_method);

// The notice caption of a command that is not available; nothing for a
// command that is.
std::optional<std::string> NotAvailableDescription(int number);

// The notice's two centred lines.
inline constexpr const char* kNotAvailableLine1 = "ただいま制作中です。";
inline constexpr const char* kNotAvailableLine2 = "もうしばらくお待ち下さい。";

}  // namespace rovo::commands
