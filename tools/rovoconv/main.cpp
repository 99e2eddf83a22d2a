// rovoconv: converts braille books from the command line (see --help).
#include <unistd.h>

#include "platform/descriptor_writes.h"
#include "platform/standard_descriptors.h"
#include "tools/rovoconv/rovoconv.h"

namespace {

class StandardStreams : public rovoconv::Console {
 public:
  bool Out(std::string_view bytes) override { return platform::WriteStandardOutput(bytes); }
  void Err(std::string_view text) override { platform::WriteAll(STDERR_FILENO, text); }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Comes before any file is opened: open() hands out the lowest free number, so with descriptor 1
  // or 2 closed an output book could take its place and receive console text.
  platform::OpenClosedStandardDescriptors();
  std::vector<std::string> args(argv + 1, argv + argc);
  StandardStreams console;
  return rovoconv::Run(args, console);
}
