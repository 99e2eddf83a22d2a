// rovoconv: converts braille books from the command line (see --help).
#include <unistd.h>

#include <cerrno>

#include "tools/rovoconv/rovoconv.h"

namespace {

// write may take fewer bytes than it was given, so the loop goes on with the rest. A call
// interrupted by a signal (EINTR) is simply made again; any other error ends it.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

class StandardStreams : public rovoconv::Console {
 public:
  bool Out(std::string_view bytes) override { return WriteAll(STDOUT_FILENO, bytes); }
  void Err(std::string_view text) override { WriteAll(STDERR_FILENO, text); }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Leaves out the program name, as Run expects the command first.
  std::vector<std::string> args(argv + 1, argv + argc);
  StandardStreams console;
  return rovoconv::Run(args, console);
}
