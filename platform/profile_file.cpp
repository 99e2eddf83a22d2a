#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/folder_files.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The buffers are scratch data of a session: a rename without fsync keeps
// readers safe and keeps each write cheap.
// The temporary name holds the writer's pid, so that one left by a crash is
// known as such and removed; a new file is never opened through a link.
bool ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string temp = TempFileName(path);
  ::unlink(temp.c_str());  // left by a dead writer that had our pid
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

int LeadingInt(std::string_view s) {
  long long value = 0;
  size_t sign = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  auto [end, ec] = std::from_chars(s.data() + sign, s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return s[0] == '-' ? INT32_MIN : INT32_MAX;
  if (end == s.data() + sign) return 0;
  if (sign && s[0] == '-') value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

}  // namespace

ProfileFile::~ProfileFile() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool ProfileFile::Lock() {
  if (lock_fd_ < 0) {
    lock_fd_ = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) return false;
  }
  while (flock(lock_fd_, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void ProfileFile::Begin() {
  if (depth_++ > 0) return;
  Lock();  // without a lock file the file is still read and written, unguarded
  std::string bytes;
  FileError ignored;
  text_ = ReadWholeFile(path_, bytes, ignored) ? ProfileFileText(bytes) : ProfileFileText();
  loaded_size_ = bytes.size();
  dirty_ = remove_ = false;
  write_ok_ = true;
}

void ProfileFile::End() {
  if (--depth_ > 0) return;
  if (dirty_) {
    write_ok_ = ReplaceFile(path_, text_.Serialize());
  } else if (remove_) {
    write_ok_ = ::unlink(path_.c_str()) == 0 || errno == ENOENT;
  }
  text_ = ProfileFileText();
  if (lock_fd_ >= 0) flock(lock_fd_, LOCK_UN);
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
    if (depth_ > 1) return true;
  }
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
    text_ = ProfileFileText();
    dirty_ = false;
    remove_ = true;
    if (depth_ > 1) return true;
  }
  return write_ok_;
}

}  // namespace platform
