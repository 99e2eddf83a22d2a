// The copy buffer: copy strings taken from the text or typed in the info
// band, also the history of search and replacement strings. Entries are never
// removed; an equal string is stored once. The copy index and the two
// replace indexes live in the file, so every window shares them.
#pragma once

#include <string>

#include "platform/profile_file.h"
#include "rovo/core/services/buffer_files.h"

namespace rovo {

class CopyBuffer {
 public:
  explicit CopyBuffer(const std::string& folder = BufferFolder())
      : file_(folder + kCopyBufferFile) {}

  // Makes `s` the current entry, storing it first when no equal entry
  // exists. Returns its index.
  int AddCopyString(const std::string& s);
  // Gives an empty buffer the empty string as entry 0.
  void EnsureFirstEntry();

  // The entry at the copy index; the caller keeps it as the document's
  // current copy string.
  std::string CurrentString();
  std::string Entry(int index);
  std::string StringToReplace();
  std::string Replacement();

  int Count();
  bool IsEmpty() { return Count() == 0; }
  int Index();
  void SetIndex(int index);
  // Step the copy index with wrap-around; return the new index.
  int Next();
  int Previous();
  void Reset() { SetIndex(0); }
  int StringToReplaceIndex();
  void SetStringToReplaceIndex(int index);
  void SetReplacementIndex(int index);

  void Delete() { file_.Remove(); }

 private:
  platform::ProfileFile file_;
};

// The key under which `s` is kept in the duplicate table. Strings that are
// no valid profile key (or that a plain key could be confused with) are
// written as "%" and the hex of their bytes.
std::string DuplicateTableKey(const std::string& s);

}  // namespace rovo
