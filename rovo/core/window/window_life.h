// The life of an editor window among the others: the close request with its
// bookkeeping and last-window cleanup, closing all editors one after the
// other, and the window menu's and window list's view of the shared list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rovo/core/window/shared_window_list.h"

namespace rovo {

inline constexpr uint32_t kCloseOnRequestMessage = 0x401;
inline constexpr const char* kFrameCreationFailedText =
    "メインウインドウ作成中に致命的なエラーが発生しました";
// The longest another editor gets to leave the list before the next is asked.
inline constexpr int kCloseAllWaitMs = 2000;
inline constexpr int kWindowMenuItems = 10;

// What closing needs of the window and of the programs around it.
class CloseHost {
 public:
  virtual ~CloseHost() = default;
  // False when the user cancelled the save question.
  virtual bool QuerySave() = 0;
  virtual void DeleteShortTextWorkFile() = 0;
  // Records the file's caret position (nothing for an untitled window).
  virtual void RememberFileState() = 0;
  virtual void StoreWindowRect() = 0;
  virtual int WindowCount() = 0;
  // Asks the window of that title (UTF-8) to close, when it exists.
  virtual void CloseWindowTitled(const std::string& title) = 0;
  virtual void DeleteBufferFiles() = 0;
  virtual void WriteBackRecentFiles() = 0;
};

struct CloseFlags {
  bool closing_on_request = false;  // another editor runs close-all (0x401)
  bool answered_at_logout = false;  // the save question was answered already
};

// The close request; true when the window goes on to be destroyed.
bool CloseRequest(CloseHost& host, const CloseFlags& flags);

// What closing all editors needs.
class CloseAllHost {
 public:
  virtual ~CloseAllHost() = default;
  virtual std::vector<ListedWindow> ListAllWindows() = 0;
  virtual uint32_t OwnHandle() = 0;
  virtual void PostCloseRequest(uint32_t handle) = 0;
  // Returns once the window has left the shared list, or after max_ms; the
  // asking window keeps painting meanwhile.
  virtual void WaitUntilGone(uint32_t handle, int max_ms) = 0;
  virtual void CloseSelf() = 0;
};

// Asks every other editor in slot order, each after the previous one has
// gone (or its time is up), then closes this window.
void CloseAll(CloseAllHost& host);

// One line of the window list dialog per window: "%3.3d " and the path.
std::vector<std::string> WindowListLines(const std::vector<ListedWindow>& windows);
// The entry of this window, or -1.
int OwnEntry(const std::vector<ListedWindow>& windows, uint32_t own_handle);

}  // namespace rovo
