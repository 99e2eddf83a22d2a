#include "rovo/core/services/delete_buffer.h"

#include <algorithm>
#include <cstdint>

#include "platform/codec.h"
#include "rovo/core/services/quoted.h"

namespace rovo {
namespace {

const std::string& LineSection() {
  static const std::string name = platform::Utf8ToSjis("削除行頁");
  return name;
}
const std::string& GroupSection() {
  static const std::string name = platform::Utf8ToSjis("削除行頁数");
  return name;
}
constexpr const char* kCount = "Count";

}  // namespace

// The buffer file is outside input (any program of the user can write it,
// and a damaged one outlives the session): counts are trusted only as far as
// the file's size can hold that many entries.
int DeleteBuffer::CountBound() {
  return static_cast<int>(std::min<size_t>(file_.LoadedSize() / kMinEntryBytes, INT32_MAX));
}

void DeleteBuffer::PushLineGroup(const std::vector<std::string>& lines) {
  platform::ProfileFile::Batch batch(file_);
  const int bound = CountBound();
  int total = std::clamp(LineCount(), 0, bound);
  int groups = std::clamp(GroupCount(), 0, bound);
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(lines.size() + 1);
  for (const std::string& line : lines) entries.emplace_back(std::to_string(total++), Quoted(line));
  entries.emplace_back(kCount, std::to_string(total));
  file_.WriteStrings(LineSection(), entries);
  file_.WriteInt(GroupSection(), std::to_string(groups), static_cast<int>(lines.size()));
  file_.WriteInt(GroupSection(), kCount, groups + 1);
}

std::optional<std::vector<std::string>> DeleteBuffer::PopLineGroup() {
  platform::ProfileFile::Batch batch(file_);
  const int bound = CountBound();
  int groups = GroupCount();
  if (groups <= 0) return std::nullopt;
  groups = std::min(groups, bound);
  int total = LineCount();
  const std::string size_text = file_.ReadString(GroupSection(), std::to_string(groups - 1));
  int m = file_.ReadInt(GroupSection(), std::to_string(groups - 1), -1);
  file_.WriteInt(GroupSection(), kCount, groups - 1);
  // A damaged group (no size, or more lines than the buffer holds) is taken
  // as absent: it is dropped and nothing is restored.
  if (size_text.empty() || m < 0 || total < 0 || total > bound || m > total) return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(static_cast<size_t>(m));
  for (int i = total - m; i < total; ++i) keys.push_back(std::to_string(i));
  std::vector<std::string> lines = file_.ReadStrings(LineSection(), keys);
  file_.WriteInt(LineSection(), kCount, total - m);
  return lines;
}

int DeleteBuffer::GroupCount() {
  return file_.ReadInt(GroupSection(), kCount);
}
int DeleteBuffer::LineCount() {
  return file_.ReadInt(LineSection(), kCount);
}

}  // namespace rovo
