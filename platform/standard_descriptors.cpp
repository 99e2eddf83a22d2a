#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_writes.h"

namespace platform {
namespace {

unsigned g_closed = 0;

}  // namespace

unsigned OpenClosedStandardDescriptors() {
  unsigned closed = 0;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open by now, so the new descriptor is this one.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd) ::_exit(1);
    closed |= 1u << fd;
  }
  g_closed |= closed;
  return closed;
}

bool WriteStandardOutput(std::string_view bytes) {
  if (g_closed & (1u << STDOUT_FILENO)) return false;
  return WriteAll(STDOUT_FILENO, bytes);
}

}  // namespace platform
