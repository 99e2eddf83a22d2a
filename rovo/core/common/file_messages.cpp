/*
 * Shows file errors through the message host and repeats the choice of a file to write until it is
 * settled or given up.
 */
#include "rovo/core/common/file_messages.h"

#include "platform/process_paths.h"

namespace rovo {

void ReportFileError(MessageHost& messages, const std::string& path,
                     const platform::FileError& error) {
  messages.ShowError(platform::FileErrorMessage(path, error));
}

std::optional<std::string> ChooseFileToWrite(
    MessageHost& messages, const MessageRequest& question, bool ask,
    const std::function<std::optional<std::string>()>& choose) {
  for (;;) {
    std::optional<std::string> path = choose();
    // The path is tested first because FileExists needs its value.
    if (!path || !ask || !platform::FileExists(*path)) return path;
    const MessageAnswer answer = messages.Show(question);
    if (answer == MessageAnswer::kYes) return path;
    // Only No goes round again; any other answer gives up.
    if (answer != MessageAnswer::kNo) return std::nullopt;
  }
}

}  // namespace rovo
