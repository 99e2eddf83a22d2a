// Writing a file so that a failure at any step leaves the old file whole:
// the bytes go to a new file in the same folder, which is flushed to disk and
// then put in place of the old one.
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

  const FileError& error() const { return error_; }

 private:
  bool Flush();
  bool Fail(int err);

  std::string target_;
  std::string temp_path_;
  std::string buffer_;
  int fd_ = -1;
  bool failed_ = false;
  FileError error_{kNone, 0};
};

// Reads a whole file. False with the error when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes, FileError& error);

}  // namespace platform
