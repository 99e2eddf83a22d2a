#include "platform/output_file.h"

#include <sys/stat.h>

namespace platform {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool IsSpecialFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string OutputRefusal(const std::string& input, const std::string& output) {
  struct stat in, out;
  const bool input_exists = ::stat(input.c_str(), &in) == 0;
  if (output == "-") {
    // A pipe or a terminal is fine; the input itself, opened for writing by
    // the shell, is not.
    if (input_exists && ::fstat(1, &out) == 0 && S_ISREG(out.st_mode) && SameFile(in, out)) {
      return kOutputIsInputText;
    }
    return {};
  }
  if (::stat(output.c_str(), &out) != 0) return {};
  if (input_exists && SameFile(in, out)) return kOutputIsInputText;
  if (!S_ISREG(out.st_mode)) return kOutputNotRegularText;
  return {};
}

}  // namespace platform
