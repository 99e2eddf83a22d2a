/*
 * Reads the mount table and folders from the system and turns them into sorted or ordered name
 * lists for a dialog. ListDrives feeds the live mount table and home folder to DrivesFromMounts,
 * which works on plain text and can be run on a made-up table. The two folder listings use error
 * codes in place of exceptions for file system failures.
 */
#include "rovo/core/files/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/name_pattern.h"
#include "platform/process_paths.h"

namespace rovo {
namespace fs = std::filesystem;
namespace {

// The mount table writes blanks and the like as three octal digits.
std::string Unescape(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // "My\040Disk" becomes "My Disk": 040 in octal is 32, a blank. A backslash with fewer than
    // three characters after it is copied as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsVolume(const std::string& device, const std::string& point) {
  // A mount under these folders counts whatever its device, so network shares are included.
  // Elsewhere it must come from /dev/ and be neither the root nor under /boot, which leaves out
  // /boot/efi.
  for (const char* place : {"/media/", "/mnt/", "/run/media/"}) {
    if (point.rfind(place, 0) == 0) return true;
  }
  return device.rfind("/dev/", 0) == 0 && point != "/" && point.rfind("/boot", 0) != 0;
}

}  // namespace

std::vector<std::string> DrivesFromMounts(std::string_view mount_table, const std::string& home) {
  std::vector<std::string> drives{"/"};
  if (!home.empty()) drives.push_back(home);
  std::istringstream lines{std::string(mount_table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point;
    if (!(fields >> device >> point)) continue;
    // Decoded only after the split, since a decoded blank would cut the mount point in two.
    point = Unescape(point);
    // The search drops repeats, such as a home folder that is itself a mount point.
    if (IsVolume(device, point) && std::find(drives.begin(), drives.end(), point) == drives.end()) {
      drives.push_back(point);
    }
  }
  return drives;
}

std::vector<std::string> ListDrives() {
  return DrivesFromMounts(platform::MountTable(), platform::HomeVariable());
}

// The caller must check error before using the names; an empty list alone does not mean failure.
std::vector<std::string> ListSubfolders(const std::string& folder, std::error_code& error) {
  std::vector<std::string> names;
  fs::directory_iterator it(folder, error);
  if (error) return names;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return {};
    std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name.front() != '.' && it->is_directory(ignored)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  fs::path path(folder);
  // Added after the sort to stay on top.
  if (path.has_relative_path() && path.relative_path() != "") names.insert(names.begin(), "..");
  return names;
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the loop without a report, and the names found so far are returned.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code status_error;
    fs::file_status status = it->status(status_error);
    // Writable here means that the owner's write bit is set.
    bool writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    if (!status_error && fs::is_regular_file(status) && writable &&
        platform::NameMatches(pattern, name)) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace rovo
