#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/folder_files.h"
#include "platform/process_paths.h"

namespace platform {
namespace {}  // namespace

ProfileFile::~ProfileFile() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool ProfileFile::Lock() {
  // The lock is on a companion file because each write replaces the profile file by rename, and a
  // lock on the replaced file would not guard the new one. The descriptor is kept for later
  // batches.
  if (lock_fd_ < 0) lock_fd_ = OpenOrMakeFileAt(dir_fd_, name_ + ".lock");
  if (lock_fd_ < 0) return false;
  while (flock(lock_fd_, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The folder is opened once per batch (the verified runtime folder's own
// descriptor for the buffers) and the lock, the file and its temporary are
// reached through it, never through a link.
void ProfileFile::Begin() {
  if (depth_++ > 0) return;
  size_t slash = path_.rfind('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  // The trailing slash is kept so that the folder can match the text RuntimeFolder() returns.
  dir_fd_ = OpenFolderFd(slash == std::string::npos ? "" : path_.substr(0, slash + 1));
  Lock();  // without a lock file the file is still read and written, unguarded
  std::string bytes;
  text_ = dir_fd_ >= 0 && ReadFileAt(dir_fd_, name_, bytes) ? ProfileFileText(bytes)
                                                            : ProfileFileText();
  loaded_size_ = bytes.size();
  dirty_ = remove_ = false;
  write_ok_ = true;
}

// The buffers are scratch data of a session: a rename without fsync keeps
// readers safe and keeps each write cheap.
void ProfileFile::End() {
  if (--depth_ > 0) return;
  // A write made after Remove() in the same batch wins: the file is then written with just the
  // keys set since.
  if (dirty_) {
    write_ok_ = dir_fd_ >= 0 && PutFileAt(dir_fd_, name_, text_.Serialize());
  } else if (remove_) {
    write_ok_ = dir_fd_ >= 0 && (::unlinkat(dir_fd_, name_.c_str(), 0) == 0 || errno == ENOENT);
  }
  text_ = ProfileFileText();
  // Unlocking comes after the write or delete, so the next holder of the lock reads the finished
  // result.
  if (lock_fd_ >= 0) flock(lock_fd_, LOCK_UN);
  if (dir_fd_ >= 0) ::close(dir_fd_);
  dir_fd_ = -1;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view fallback) {
  Batch batch(*this);
  auto value = text_.Find(section, key);
  return value ? *value : std::string(fallback);
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int fallback) {
  Batch batch(*this);
  auto value = text_.Find(section, key);
  return value ? LeadingInt(*value) : fallback;
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  {
    Batch batch(*this);
    text_.Set(section, key, value);
    dirty_ = true;
    // Its own Batch makes the depth 1, so more means an outer batch is open and will write the
    // file later; true here only says the change was recorded.
    if (depth_ > 1) return true;
  }
  // The inner scope has ended the batch by now, so write_ok_ holds the outcome of this write.
  return write_ok_;
}

std::vector<std::string> ProfileFile::ReadStrings(std::string_view section,
                                                  const std::vector<std::string>& keys) {
  Batch batch(*this);
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (auto& value : text_.FindMany(section, keys)) values.push_back(value.value_or(""));
  return values;
}

bool ProfileFile::WriteStrings(std::string_view section,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
  {
    Batch batch(*this);
    text_.SetMany(section, entries);
    dirty_ = true;
    if (depth_ > 1) return true;
  }
  return write_ok_;
}

bool ProfileFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool ProfileFile::Remove() {
  {
    Batch batch(*this);
    // Later reads in the same batch find no keys, as if the file were already gone.
    text_ = ProfileFileText();
    dirty_ = false;
    remove_ = true;
    if (depth_ > 1) return true;
  }
  return write_ok_;
}

}  // namespace platform
