#include "rovo/core/services/delete_buffer.h"

#include <algorithm>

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

void DeleteBuffer::PushLineGroup(const std::vector<std::string>& lines) {
  platform::ProfileFile::Batch batch(file_);
  int total = LineCount();
  for (const std::string& line : lines) {
    file_.WriteString(LineSection(), std::to_string(total++), Quoted(line));
  }
  file_.WriteInt(LineSection(), kCount, total);
  int groups = GroupCount();
  file_.WriteInt(GroupSection(), std::to_string(groups), static_cast<int>(lines.size()));
  file_.WriteInt(GroupSection(), kCount, groups + 1);
}

std::optional<std::vector<std::string>> DeleteBuffer::PopLineGroup() {
  platform::ProfileFile::Batch batch(file_);
  int groups = GroupCount();
  if (groups <= 0) return std::nullopt;
  int total = LineCount();
  // A damaged file must not make us read below key 0.
  int m = std::clamp(file_.ReadInt(GroupSection(), std::to_string(groups - 1)), 0, total);
  std::vector<std::string> lines(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) {
    lines[static_cast<size_t>(m - 1 - i)] =
        file_.ReadString(LineSection(), std::to_string(total - 1 - i));
  }
  file_.WriteInt(LineSection(), kCount, total - m);
  file_.WriteInt(GroupSection(), kCount, groups - 1);
  return lines;
}

int DeleteBuffer::GroupCount() {
  return file_.ReadInt(GroupSection(), kCount);
}
int DeleteBuffer::LineCount() {
  return file_.ReadInt(LineSection(), kCount);
}

}  // namespace rovo
