// A file read and written in place at given offsets by one process at a
// time: opening takes an exclusive lock on the companion "<name>.lock", as
// every profile file of the buffers is locked, and holds it until the file
// is closed. The folder is opened once (the verified runtime folder's own
// descriptor) and the lock and the file are reached through it, never
// through a link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace platform {

class LockedFile {
 public:
  // `folder` ends in "/". Without a lock file the file is still opened,
  // unguarded; a missing file, or one that is not a regular file, is not.
  LockedFile(const std::string& folder, std::string name);
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  bool has_folder() const { return dir_ >= 0; }
  bool is_open() const { return fd_ >= 0; }

  // 0 when the file is not open.
  uint64_t Size() const;
  // Exactly `size` bytes from `at`; false when fewer are there.
  bool ReadAt(uint64_t at, size_t size, std::string& bytes);
  // The whole file; empty when it cannot be read.
  std::string ReadAll();
  bool WriteAt(uint64_t at, std::string_view bytes);
  bool Truncate(uint64_t size);
  // Replaces the whole file by rename, so a reader sees the old or the new,
  // and goes on with the new one.
  bool Replace(const std::string& bytes);
  // True when the file is gone afterwards.
  bool Remove();

  // The cause of the last failure.
  const FileError& error() const { return error_; }

 private:
  bool Open();
  bool Fail(FileError error);

  std::string name_;
  int dir_ = -1;
  int lock_ = -1;
  int fd_ = -1;
  FileError error_{kNone, 0};
};

}  // namespace platform
