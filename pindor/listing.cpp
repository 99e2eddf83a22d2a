/*
 * Reads one folder into a sorted list without throwing filesystem errors: each call reports
 * through an error code, and an entry whose status cannot be read is skipped while the rest go on.
 */
#include "pindor/listing.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "pindor/rules.h"

namespace pindor {
namespace fs = std::filesystem;
namespace {

std::time_t ToTimeT(fs::file_time_type time) {
  auto system = std::chrono::file_clock::to_sys(time);
  return std::chrono::system_clock::to_time_t(system);
}

bool IsHiddenName(const std::string& name) {
  return name.empty() || name.front() == '.' || name.back() == '~';
}

}  // namespace

std::vector<ListedEntry> ListFolder(const std::string& folder, std::string_view masks) {
  std::vector<ListedEntry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // If opening fails, the loop never starts; if a later step fails, it ends and the entries found
  // so far are kept.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    if (IsHiddenName(name)) continue;
    std::error_code status_error;
    // A link to a folder is listed as a folder, while a dangling link is left out.
    fs::file_status status = it->status(status_error);  // follows links
    if (status_error) continue;
    ListedEntry entry{name, fs::is_directory(status)};
    if (!entry.is_folder) {
      // Masks apply to files only, so folders stay reachable under every filter.
      if (!fs::is_regular_file(status) || !MaskMatches(masks, name)) continue;
      entry.size = it->file_size(status_error);
      // Looks at the owner's write bit alone, not at whether this process may write.
      entry.read_only = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
    }
    auto time = it->last_write_time(status_error);
    if (!status_error) entry.modified = ToTimeT(time);
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const ListedEntry& a, const ListedEntry& b) {
    // Names compare by bytes, so B comes before a.
    if (a.is_folder != b.is_folder) return a.is_folder;
    return a.name < b.name;
  });
  return entries;
}

}  // namespace pindor
