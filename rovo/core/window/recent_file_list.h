// The four most recently used files of all editor processes together,
// entry 0 the most recent. The first editor fills the list from the
// settings store; the last one writes it back.
#pragma once

#include <string>

#include "platform/window_bus/shared_area.h"

namespace rovo {

class OptionStore;

inline constexpr const char* kRecentFileAreaName = "RecentFileCommonArea";
inline constexpr size_t kRecentFileAreaSize = 1028;
inline constexpr int kRecentFiles = 4;

class RecentFileList {
 public:
  // False when the list cannot be made: it then stays empty.
  bool Open(const OptionStore& store);
  bool created() const { return created_; }

  // The path becomes entry 0; the other entries keep their order.
  void PushRecentFile(const std::string& path);
  std::string RecentFile(int index);
  // Entry 3 first, entry 0 last, so that the store ends in the same order.
  void WriteBack(OptionStore& store);

  // True when this was the last editor and the list was removed.
  bool Close() { return area_.Close(); }

 private:
  platform::SharedArea area_;
  bool created_ = false;
};

}  // namespace rovo
