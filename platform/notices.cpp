/*
 * Keeps two process-wide lists behind one mutex: one remembers texts already added, the other
 * queues those still to be shown.
 */
#include "platform/notices.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Notices {
  std::mutex mutex;
  std::vector<std::string> seen;
  std::vector<std::string> waiting;
};

Notices& All() {
  static Notices notices;
  return notices;
}

}  // namespace

void AddNotice(const std::string& text) {
  Notices& n = All();
  std::lock_guard<std::mutex> lock(n.mutex);
  if (std::find(n.seen.begin(), n.seen.end(), text) != n.seen.end()) return;
  n.seen.push_back(text);
  n.waiting.push_back(text);
}

std::vector<std::string> TakeNotices() {
  Notices& n = All();
  std::lock_guard<std::mutex> lock(n.mutex);
  // Only the queue is emptied; `seen` stays, so a text taken once is not queued again.
  return std::exchange(n.waiting, {});
}

}  // namespace platform
