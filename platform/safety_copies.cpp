/*
 * Keeps a file's old bytes and a record of its resolved path as a pair of files in one cache
 * folder, linked by name alone. KeepSafetyCopy writes the record, then the copy; DropSafetyCopy
 * removes the copy, then the record, so a stop between two steps leaves at most a lone record.
 * LeftSafetyCopies reads the writer's pid out of each name, returns the copies of writers that are
 * gone and deletes their lone records.
 */
#include "platform/safety_copies.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/descriptor_writes.h"
#include "platform/folder_files.h"
#include "platform/process_paths.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

constexpr const char* kCopyMark = ".copy";
constexpr const char* kRecordSuffix = ".target";

std::string CopiesFolder() {
  std::string folder = CacheFolder() + "saving/";
  MakeFolders(folder, 0700);
  return folder;
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool PutNewFile(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// The pid in "<name>.copy<pid>-<n>"; nothing for any other name.
std::optional<pid_t> CopyWriter(const std::string& name) {
  // The last mark counts, since the file's own name may hold one: "a.copy.copy12-3" gives 12.
  const size_t mark = name.rfind(kCopyMark);
  if (mark == std::string::npos) return std::nullopt;
  const size_t digits = mark + std::string_view(kCopyMark).size();
  const size_t dash = name.find('-', digits);
  // At most nine digits are taken, so neither stol nor a 32-bit pid_t can overflow.
  if (dash == std::string::npos || dash == digits || dash - digits > 9) return std::nullopt;
  const std::string pid = name.substr(digits, dash - digits);
  if (pid.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<pid_t>(std::stol(pid));
}

}  // namespace

bool KeepSafetyCopy(const std::string& target, SafetyCopy& kept, FileError& error) {
  const std::string folder = CopiesFolder();
  // For "a.txt" and pid 12 the first pair is "a.txt.copy12-1" and "a.txt.copy12-1.target";
  // CopyWriter relies on the dash to end the pid.
  const std::string stem = folder + NameOf(target) + kCopyMark + std::to_string(OwnPid()) + "-";
  for (int n = 1; n < 1000; ++n) {
    const std::string copy = stem + std::to_string(n);
    // A number with either half present is skipped: PutNewFile opens with O_EXCL, and its failure
    // on an old record would end the loop.
    if (FileExists(copy) || FileExists(copy + kRecordSuffix)) continue;
    // The record first: a copy is never without the name of its file.
    if (!PutNewFile(copy + kRecordSuffix, ResolvedPath(target))) break;
    if (!CopyFileSynced(target, copy, error)) {
      ::unlink((copy + kRecordSuffix).c_str());
      error.detail = "元の内容の控えが作れないため、書き直しませんでした。";
      return false;
    }
    kept = {copy, ResolvedPath(target)};
    return true;
  }
  error = FileErrorFromErrno(errno ? errno : EEXIST);
  error.detail = "元の内容の控えが " + folder + " に作れないため、書き直しませんでした。";
  return false;
}

void DropSafetyCopy(const SafetyCopy& kept) {
  ::unlink(kept.copy.c_str());
  ::unlink((kept.copy + kRecordSuffix).c_str());
}

std::vector<LeftCopy> LeftSafetyCopies() {
  std::vector<LeftCopy> left;
  const std::string folder = CopiesFolder();
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return left;
  while (dirent* entry = ::readdir(listing)) {
    std::string name = entry->d_name;
    const bool record = name.ends_with(kRecordSuffix);
    if (record) name.resize(name.size() - std::string_view(kRecordSuffix).size());
    auto writer = CopyWriter(name);
    // Copies of this process or of a living writer may still be in use, so they are neither listed
    // nor removed.
    if (!writer || *writer == OwnPid() || !WriterIsGone(*writer)) continue;
    if (record) {
      // A writer that died before its copy was whole touched nothing.
      if (!FileExists(folder + name)) ::unlink((folder + name + kRecordSuffix).c_str());
      continue;
    }
    LeftCopy copy;
    copy.kept.copy = folder + name;
    FileError ignored;
    // When the record cannot be opened the target stays empty, and same_as_target is then false,
    // as it is when either file cannot be read.
    ReadWholeFile(copy.kept.copy + kRecordSuffix, copy.kept.target, ignored);
    std::string old_bytes, now_bytes;
    copy.same_as_target =
        !copy.kept.target.empty() && ReadWholeFile(copy.kept.copy, old_bytes, ignored) &&
        ReadWholeFile(copy.kept.target, now_bytes, ignored) && old_bytes == now_bytes;
    left.push_back(std::move(copy));
  }
  ::closedir(listing);
  return left;
}

}  // namespace platform
