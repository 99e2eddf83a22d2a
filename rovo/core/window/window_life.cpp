#include "rovo/core/window/window_life.h"

#include <cstdio>

#include "protocols/symbol_panel.h"
#include "protocols/talker.h"

namespace rovo {

bool CloseRequest(CloseHost& host, const CloseFlags& flags) {
  if (!flags.answered_at_logout && !host.QuerySave()) return false;
  if (flags.closing_on_request) return true;
  host.DeleteShortTextWorkFile();
  host.RememberFileState();
  host.StoreWindowRect();
  // Closing all cleans up only when no editor stayed (one whose user
  // cancelled still needs the shared buffers).
  if (host.WindowCount() <= 1) {
    host.CloseWindowTitled(protocols::symbol_panel::kPanelTitle);
    host.CloseWindowTitled(protocols::talker::kTalkerTitle);
    host.DeleteBufferFiles();
    host.WriteBackRecentFiles();
  }
  return true;
}

void CloseAll(CloseAllHost& host) {
  const uint32_t own = host.OwnHandle();
  for (const ListedWindow& window : host.ListAllWindows()) {
    // A handle of 0 names no window, so there is nothing to post to or wait for.
    if (window.handle == own || window.handle == 0) continue;
    host.PostCloseRequest(window.handle);
    host.WaitUntilGone(window.handle, kCloseAllWaitMs);
  }
  host.CloseSelf();
}

std::vector<std::string> WindowListLines(const std::vector<ListedWindow>& windows) {
  std::vector<std::string> lines;
  lines.reserve(windows.size());
  for (size_t i = 0; i < windows.size(); ++i) {
    char number[16];
    // Pads to three digits: index 0 gives "001 " and index 99 gives "100 ".
    std::snprintf(number, sizeof number, "%3.3d ", static_cast<int>(i + 1));
    lines.push_back(number + windows[i].path);
  }
  return lines;
}

int OwnEntry(const std::vector<ListedWindow>& windows, uint32_t own_handle) {
  for (size_t i = 0; i < windows.size(); ++i) {
    if (windows[i].handle == own_handle) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace rovo
