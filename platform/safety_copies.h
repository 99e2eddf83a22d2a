// The old content of a file that must be rewritten in place (it has other
// names, another owner, or a folder that takes no new file): copied to the
// user's cache ("saving/") with a record of the file it belongs to, before
// the first byte is rewritten, and removed once the new content is on disk.
// A copy whose writer died (kill -9, a crash, a full disk) may be the only
// whole version left; a later start offers it.
#pragma once

#include <string>
#include <vector>

#include "platform/file_error.h"

namespace platform {

struct SafetyCopy {
  std::string copy;    // where the old content is
  std::string target;  // the file it was the content of
};

// Copies the target's content (flushed to disk) with its record. False with
// the error (its detail saying that nothing was rewritten) when it cannot.
bool KeepSafetyCopy(const std::string& target, SafetyCopy& kept, FileError& error);

// Removes a copy and its record.
void DropSafetyCopy(const SafetyCopy& kept);

struct LeftCopy {
  SafetyCopy kept;
  bool same_as_target = false;  // the target holds the copy's bytes: nothing is lost
};

// The copies that writers who are gone left behind.
std::vector<LeftCopy> LeftSafetyCopies();

}  // namespace platform
