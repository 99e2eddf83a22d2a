// What the folder dialog lists: the places that stand for drives, the
// subfolders of a folder, and the writable files that match a pattern.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rovo {

// The file system root, the home folder, then the mounted volumes found in
// a mount table in the format of /proc/self/mounts.
std::vector<std::string> DrivesFromMounts(std::string_view mount_table, const std::string& home);
std::vector<std::string> ListDrives();

// ".." (except at the root) and the visible subfolders, by name.
std::vector<std::string> ListSubfolders(const std::string& folder, std::error_code& error);

// Names of the writable files in folder that match pattern, letter case ignored.
std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& pattern);

}  // namespace rovo
