/*
 * Keeps copy strings as numbered entries in one section of a profile file, while a second section
 * maps a key made from each string to its number, so a repeat is found by one lookup instead of a
 * scan. Adding a string asks that table first and moves the shared copy index whether or not the
 * string is new. The replace indexes point into the same entries. Calls made of several reads or
 * writes hold a Batch across their steps.
 */
#include "rovo/core/services/copy_buffer.h"

#include <algorithm>

#include "platform/codec.h"

namespace rovo {
namespace {

const std::string& EntrySection() {
  static const std::string name = platform::Utf8ToSjis("複写文字列");
  return name;
}
const std::string& DuplicateSection() {
  static const std::string name = platform::Utf8ToSjis("重複検査");
  return name;
}
constexpr const char* kCount = "Count";
constexpr const char* kIndex = "CopyBufIdx";
constexpr const char* kReplace1 = "Replace1CopyBufIdx";
constexpr const char* kReplace2 = "Replace2CopyBufIdx";

// Plain keys are cell codes other than "=" and the escape mark, not empty,
// without blanks at the ends (reading trims them) and not starting like a
// comment or a section header. Everything else is escaped.
bool IsPlainKey(const std::string& s) {
  if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
  if (s.front() == ';' || s.front() == '[') return false;
  for (unsigned char c : s) {
    if (c < 0x20 || c > 0x5F || c == '=' || c == '%') return false;
  }
  return true;
}

}  // namespace

std::string DuplicateTableKey(const std::string& s) {
  if (IsPlainKey(s)) return s;
  static constexpr char kHex[] = "0123456789ABCDEF";
  // A plain key cannot contain "%", so an escaped key never equals one: "A=" becomes "%413D" and
  // the empty string just "%".
  std::string key = "%";
  // Unsigned bytes keep c >> 4 within 0 to 15; a negative char would index outside kHex.
  for (unsigned char c : s) {
    key += kHex[c >> 4];
    key += kHex[c & 15];
  }
  return key;
}

int CopyBuffer::AddCopyString(const std::string& s) {
  platform::ProfileFile::Batch batch(file_);
  std::string key = DuplicateTableKey(s);
  // The default of -1 tells a missing key from entry 0.
  int found = file_.ReadInt(DuplicateSection(), key, -1);
  if (found >= 0) {
    file_.WriteInt(EntrySection(), kIndex, found);
    return found;
  }
  // The count is also the next free number, as no entry is removed: the first string gets 0 and
  // leaves the count at 1.
  int n = file_.ReadInt(EntrySection(), kCount);
  file_.WriteString(EntrySection(), std::to_string(n), s);
  file_.WriteInt(DuplicateSection(), key, n);
  file_.WriteInt(EntrySection(), kIndex, n);
  file_.WriteInt(EntrySection(), kCount, n + 1);
  return n;
}

void CopyBuffer::EnsureFirstEntry() {
  platform::ProfileFile::Batch batch(file_);
  if (Count() == 0) AddCopyString("");
}

std::string CopyBuffer::Entry(int index) {
  return file_.ReadString(EntrySection(), std::to_string(index));
}

std::string CopyBuffer::CurrentString() {
  platform::ProfileFile::Batch batch(file_);
  return Entry(Index());
}

std::string CopyBuffer::StringToReplace() {
  platform::ProfileFile::Batch batch(file_);
  return Entry(file_.ReadInt(EntrySection(), kReplace1));
}

std::string CopyBuffer::Replacement() {
  platform::ProfileFile::Batch batch(file_);
  return Entry(file_.ReadInt(EntrySection(), kReplace2));
}

int CopyBuffer::Count() {
  return file_.ReadInt(EntrySection(), kCount);
}
int CopyBuffer::Index() {
  return file_.ReadInt(EntrySection(), kIndex);
}
void CopyBuffer::SetIndex(int index) {
  file_.WriteInt(EntrySection(), kIndex, index);
}

int CopyBuffer::Next() {
  platform::ProfileFile::Batch batch(file_);
  int index = Index();
  // With three entries, 2 steps to 0. On an empty buffer Count() - 1 is -1, so this gives 0, and
  // an index past the last entry also goes to 0.
  index = index < Count() - 1 ? index + 1 : 0;
  SetIndex(index);
  return index;
}

int CopyBuffer::Previous() {
  platform::ProfileFile::Batch batch(file_);
  int index = Index();
  // An empty buffer stays at 0 rather than wrapping to -1.
  index = index > 0 ? index - 1 : std::max(Count() - 1, 0);
  SetIndex(index);
  return index;
}

int CopyBuffer::StringToReplaceIndex() {
  return file_.ReadInt(EntrySection(), kReplace1);
}

void CopyBuffer::SetStringToReplaceIndex(int index) {
  file_.WriteInt(EntrySection(), kReplace1, index);
}

void CopyBuffer::SetReplacementIndex(int index) {
  file_.WriteInt(EntrySection(), kReplace2, index);
}

}  // namespace rovo
