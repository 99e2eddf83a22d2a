// The window list shared by all editor processes of the user: the window
// of every running editor with its current file path, and the counter that
// numbers untitled documents. Slots of editors that died are reclaimed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_bus/shared_area.h"

namespace rovo {

inline constexpr const char* kWindowListAreaName = "WindowListCommonArea";
inline constexpr size_t kWindowListAreaSize = 26008;
inline constexpr int kWindowSlots = 100;
inline constexpr const char* kWindowListFullText = "これ以上ファイルを開けません。";

struct ListedWindow {
  uint32_t handle = 0;
  std::string path;
  bool operator==(const ListedWindow&) const = default;
};

class SharedWindowList {
 public:
  // Tells whether the editor behind a window handle still runs.
  using AliveTest = std::function<bool(uint32_t handle)>;
  // Handles are WindowBus ids by default.
  SharedWindowList();
  explicit SharedWindowList(AliveTest alive) : alive_(std::move(alive)) {}

  // Opens the list or creates and initialises it. False when it cannot be
  // made: the window then works alone.
  bool Open();
  bool created() const { return created_; }

  enum class Registration { kRegistered, kAlone, kFull };
  // kFull: the caller shows kWindowListFullText and ends the process.
  Registration RegisterWindow(uint32_t handle);
  void UnregisterWindow();
  int WindowCount();
  int NextUntitledNumber();
  void SetWindowPath(const std::string& path);  // Shift-JIS, cut to 255 bytes
  std::vector<ListedWindow> ListWindows(int n);

  int own_slot() const { return own_slot_; }
  const std::string& current_path() const { return current_path_; }

  // True when this was the last editor and the list was removed.
  bool Close();

 private:
  void ReclaimDeadSlots(uint8_t* area);

  AliveTest alive_;
  platform::SharedArea area_;
  bool created_ = false;
  int own_slot_ = -1;
  std::string current_path_;
  int alone_untitled_ = 1;
};

}  // namespace rovo
