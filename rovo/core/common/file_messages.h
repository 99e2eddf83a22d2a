// The two messages every file command shares: why a file could not be used,
// and the question before a chosen file is written over.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/file_error.h"
#include "rovo/core/common/message_box.h"

namespace rovo {

void ReportFileError(MessageHost& messages, const std::string& path,
                     const platform::FileError& error);

// Chooses a file to write. When `ask` is set and the chosen file exists,
// `question` comes first: Yes takes it, No chooses again, Cancel gives up.
// `choose` gives nothing when the user gave up.
std::optional<std::string> ChooseFileToWrite(
    MessageHost& messages, const MessageRequest& question, bool ask,
    const std::function<std::optional<std::string>()>& choose);

}  // namespace rovo
