#include "platform/window_bus/process_identity.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

struct ProcessStat {
  char state = '?';
  uint64_t start_time = 0;
};

ProcessStat ReadStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ProcessStat result;
  // The command name may hold blanks and parentheses: count fields after the last ')'.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return result;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 3) result.state = field[0];
    if (i == 22) result.start_time = std::strtoull(field.c_str(), nullptr, 10);
  }
  return result;
}

}  // namespace

ProcessIdentity OwnProcess() {
  static const ProcessIdentity own{getpid(), ReadStat(getpid()).start_time};
  // A forked child has a pid of its own.
  if (own.pid != getpid()) return {getpid(), ReadStat(getpid()).start_time};
  return own;
}

bool IsRunning(const ProcessIdentity& process) {
  if (process.pid <= 0) return false;
  // EPERM: the pid now belongs to another user's process, so ours is gone.
  if (kill(process.pid, 0) != 0) return false;
  ProcessStat now = ReadStat(process.pid);
  // A killed process that nobody has reaped yet is a zombie: gone all the same.
  if (now.state == 'Z' || now.state == 'X') return false;
  return process.start_time == 0 || now.start_time == 0 || now.start_time == process.start_time;
}

}  // namespace platform
