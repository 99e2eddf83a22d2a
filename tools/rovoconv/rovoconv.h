// rovoconv: the editor's conversions of a book for scripts: kana export,
// BRF in both directions, the data check and the catalog listing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rovoconv {

enum Status { kOk = 0, kFailed = 1, kBadUsage = 2 };

// Standard output and standard error; tests keep them as strings.
class Console {
 public:
  virtual ~Console() = default;
  // False when the bytes could not be written.
  virtual bool Out(std::string_view bytes) = 0;
  virtual void Err(std::string_view text) = 0;
};

// args: the arguments after the program name.
int Run(const std::vector<std::string>& args, Console& console);

}  // namespace rovoconv
