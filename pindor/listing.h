// The entries of a folder that the file list shows: every folder, and the
// files whose names match the masks. Hidden entries (the desktop's system
// and temporary files) and special files are left out.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace pindor {

struct ListedEntry {
  std::string name;
  bool is_folder = false;
  std::uintmax_t size = 0;
  std::time_t modified = 0;
  bool read_only = false;
};

// Folders first, then files, each by name; an unreadable folder lists nothing.
std::vector<ListedEntry> ListFolder(const std::string& folder, std::string_view masks);

}  // namespace pindor
