// File errors as the user sees them: a cause, the system's error code, and the
// Japanese reason text that every file operation reports.
#pragma once

#include <string>

namespace platform {

// Causes of a file error, numbered as the reason table numbers them.
enum FileErrorCause {
  kNone = 0,
  kGeneric = 1,
  kFileNotFound = 2,
  kBadPath = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidFile = 6,
  kRemoveCurrentDir = 7,
  kDirectoryFull = 8,
  kBadSeek = 9,
  kHardIO = 10,
  kSharingViolation = 11,
  kLockViolation = 12,
  kDiskFull = 13,
  kEndOfFile = 14,
};

struct FileError {
  FileError(int cause_code = kGeneric, int os = 0) : cause(cause_code), os_code(os) {}
  int cause = kGeneric;  // the error's own cause
  int os_code = 0;       // system error code in the classic numbering (1..35), 0 when none
  std::string detail;    // said after the reason: where the old content was kept, say
};

// Turns an errno value into a file error.
FileError FileErrorFromErrno(int err);

// The cause that a system error code stands for (kGeneric when none specific).
int CauseOfOsCode(int os_code);

// The reason text for a file error, and its detail on the lines after it.
std::string FileErrorText(const FileError& error);

// "path\n\r" + reason, the text of every file-error message.
std::string FileErrorMessage(const std::string& path, const FileError& error);

}  // namespace platform
