// Braille embossers behind the system's print service (CUPS): the queues to
// choose from and a job of Braille Ready Format sent to one of them.
#pragma once

#include <string>
#include <vector>

namespace rorerev {

inline constexpr const char* kBrfMimeType = "application/vnd.cups-brf";

struct Queue {
  std::string name;
  bool is_default = false;
};

// The queues the print service knows; empty when it is not running.
std::vector<Queue> ListQueues();

// Sends the bytes as one job; false with the service's reason (UTF-8).
bool SendToQueue(const std::string& queue, const std::string& title, const std::string& brf,
                 int copies, std::string& reason);

}  // namespace rorerev
