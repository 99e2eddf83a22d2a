/*
 * Keeps a short list of file paths in an area shared between processes, as fixed 256-byte fields.
 * The process that creates the area fills it from the option store; later ones join the list as it
 * stands. Reads and changes run inside the area's callback, and an empty field marks the end of
 * the list.
 */
#include "rovo/core/window/recent_file_list.h"

#include <vector>

#include "platform/process_paths.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/window/area_fields.h"

namespace rovo {
namespace {

// The fields start after 4 bytes: entry 3 lies at 772 and ends at 1028, the size of the area.
size_t PathAt(int index) {
  return 4 + area::kPathBytes * static_cast<size_t>(index);
}

}  // namespace

bool RecentFileList::Open(const OptionStore& store) {
  if (!area_.Open(kRecentFileAreaName, kRecentFileAreaSize, &created_, platform::RuntimeFolder())) {
    return false;
  }
  if (created_) {
    area_.With([&](uint8_t* a) {
      for (int i = 0; i < kRecentFiles; ++i) area::PutPath(a, PathAt(i), store.RecentFile(i));
    });
  }
  return true;
}

void RecentFileList::PushRecentFile(const std::string& path) {
  area_.With([&](uint8_t* a) {
    std::vector<std::string> entries{path};
    for (int i = 0; i < kRecentFiles; ++i) {
      std::string old = area::GetPath(a, PathAt(i));
      if (old.empty()) break;
      if (old != path) entries.push_back(old);
    }
    // Drops the oldest entry when a new path makes five, or pads a short list with empty paths.
    entries.resize(kRecentFiles);
    for (int i = 0; i < kRecentFiles; ++i) area::PutPath(a, PathAt(i), entries[i]);
  });
}

std::string RecentFileList::RecentFile(int index) {
  std::string path;
  if (index < 0 || index >= kRecentFiles) return path;
  area_.With([&](uint8_t* a) {
    // An empty entry ends the list.
    for (int i = 0; i <= index; ++i) {
      path = area::GetPath(a, PathAt(i));
      if (path.empty()) break;
    }
  });
  return path;
}

void RecentFileList::WriteBack(OptionStore& store) {
  for (int i = kRecentFiles - 1; i >= 0; --i) {
    std::string path = RecentFile(i);
    if (!path.empty()) store.AddRecentFile(path);
  }
}

}  // namespace rovo
