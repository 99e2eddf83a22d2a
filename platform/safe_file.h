// Writing a file so that a failure at any step leaves the old file whole:
// the bytes go to a new file in the same folder ("<name>.new<pid>"), which is
// flushed to disk and then put in place of the old one. A file with other
// names (hard links), of another owner, or in a folder that cannot take a new
// file is instead rewritten in place after a copy of it has been made.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace platform {

class SafeFileWriter {
 public:
  SafeFileWriter() = default;
  ~SafeFileWriter();  // an uncommitted file is removed
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Creates the new file beside `target`. False on failure (see error()).
  bool Open(const std::string& target);
  // Buffered; false once any write has failed.
  bool Write(std::string_view bytes);
  // Flushes and syncs the new file, runs before_replace (a backup rename, say),
  // then renames the new file over the target. False on failure; the target is
  // then untouched by the writer.
  bool Commit(const std::function<void()>& before_replace = {});
  // Drops the new file, leaving the target as it was.
  void Abandon();
  // True when the target is rewritten in place: a backup must then be a
  // copy, since renaming the old file away would take the target with it.
  bool in_place() const { return in_place_; }

  const FileError& error() const { return error_; }

 private:
  bool Flush();
  bool Fail(int err);
  bool OpenInPlace();
  bool CommitInPlace(const std::function<void()>& before_replace);

  std::string target_;
  std::string temp_path_;
  std::string buffer_;
  int fd_ = -1;
  bool failed_ = false;
  bool in_place_ = false;
  FileError error_{kNone, 0};
};

// Copies a file to a new file `to` (mode 0600), flushed to disk.
bool CopyFileSynced(const std::string& from, const std::string& to, FileError& error);

// Reads a whole regular file. False with the error when it cannot be opened
// or read; a FIFO, a device or a folder is refused at once, never waited on.
bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error);
// The same, refusing a file of more than max_bytes (too_large set, nothing
// kept) once that many have been read, so a huge file costs no memory.
bool ReadFileAtMost(const std::string& path, size_t max_bytes, std::string& bytes, FileError& error,
                    bool& too_large);
// Reads whatever `path` is (standard input: a pipe, a terminal, a file) to
// its end, refusing more than max_bytes as ReadFileAtMost does.
bool ReadStreamAtMost(const std::string& path, size_t max_bytes, std::string& bytes,
                      FileError& error, bool& too_large);

// Removes a file. False with the error when it cannot be removed.
bool RemoveFile(const std::string& path, FileError& error);
inline bool RemoveFile(const std::string& path) {
  FileError ignored;
  return RemoveFile(path, ignored);
}

}  // namespace platform
