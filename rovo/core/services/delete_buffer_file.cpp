#include "rovo/core/services/delete_buffer_file.h"

#include <climits>
#include <cstdint>

#include "platform/locked_file.h"
#include "rovo/core/services/delete_buffer_layout.h"

namespace rovo {
namespace {

namespace layout = delete_buffer_layout;

// The head of a file in the layout, checked against the file's size;
// nothing for any other file.
std::optional<layout::Head> ReadHead(platform::LockedFile& file) {
  const uint64_t size = file.Size();
  std::string bytes;
  if (!file.ReadAt(0, layout::StartBytes(), bytes)) return std::nullopt;
  std::optional<size_t> capacity = layout::CapacityOf(bytes, size);
  if (!capacity) return std::nullopt;
  const layout::Head empty{*capacity, 0, 0, 0};
  if (empty.LinesAt() > size || !file.ReadAt(empty.CommitAt(), layout::CommitBytes(), bytes)) {
    return std::nullopt;
  }
  return layout::HeadOf(*capacity, bytes, size);
}

std::optional<layout::Slot> ReadSlot(platform::LockedFile& file, const layout::Head& head,
                                     int group) {
  std::string bytes;
  if (!file.ReadAt(head.SlotAt(static_cast<size_t>(group)), layout::kSlotBytes, bytes)) {
    return std::nullopt;
  }
  return layout::SlotOf(bytes, group);
}

bool Commit(platform::LockedFile& file, const layout::Head& head, int groups, int lines,
            uint64_t end) {
  return file.WriteAt(head.CommitAt(), layout::CommitText(groups, lines, end));
}

}  // namespace

// A push appends the lines past the committed end, fills the group's slot
// and then commits; until that last write the group is not there.
bool DeleteBufferFile::Push(const std::vector<std::string>& lines) {
  platform::LockedFile file(folder_, name_);
  if (!file.has_folder()) return false;
  std::optional<layout::Head> head;
  if (file.is_open()) head = ReadHead(file);
  if (!head || head->groups == static_cast<int>(head->capacity)) {
    layout::Groups groups = layout::GroupsOfProfile(file.ReadAll());
    groups.Add(lines);
    return file.Replace(groups.FileText());
  }
  if (lines.size() > static_cast<size_t>(INT_MAX - head->lines)) return false;
  const std::string body = layout::LinesText(head->lines, lines);
  const int size = static_cast<int>(lines.size());
  return file.Truncate(head->end) && file.WriteAt(head->end, body) &&
         file.WriteAt(head->SlotAt(static_cast<size_t>(head->groups)),
                      layout::SlotText(head->groups, {size, head->end})) &&
         Commit(file, *head, head->groups + 1, head->lines + size, head->end + body.size());
}

// A pop reads the last group back from the end and commits lower counts;
// the lines stay in the file until a push writes over them.
std::optional<std::vector<std::string>> DeleteBufferFile::Pop() {
  platform::LockedFile file(folder_, name_);
  if (!file.is_open()) return std::nullopt;
  std::optional<layout::Head> head = ReadHead(file);
  if (!head) {
    if (!file.Replace(layout::GroupsOfProfile(file.ReadAll()).FileText())) return std::nullopt;
    head = ReadHead(file);
  }
  if (!head || head->groups == 0) return std::nullopt;
  const int group = head->groups - 1;
  auto slot = ReadSlot(file, *head, group);
  std::optional<std::vector<std::string>> lines;
  std::string bytes;
  if (slot && slot->lines <= head->lines && slot->start >= head->LinesAt() &&
      slot->start <= head->end &&
      file.ReadAt(slot->start, static_cast<size_t>(head->end - slot->start), bytes)) {
    lines = layout::LinesOf(bytes, head->lines - slot->lines, slot->lines);
  }
  // A damaged group is dropped and nothing is restored.
  if (!lines) {
    Commit(file, *head, group, head->lines, head->end);
    return std::nullopt;
  }
  if (!Commit(file, *head, group, head->lines - slot->lines, slot->start)) return std::nullopt;
  return lines;
}

std::pair<int, int> DeleteBufferFile::Counts() {
  platform::LockedFile file(folder_, name_);
  if (!file.is_open()) return {0, 0};
  if (auto head = ReadHead(file)) return {head->groups, head->lines};
  return layout::CountsOfProfile(file.ReadAll());
}

bool DeleteBufferFile::Remove() {
  platform::LockedFile file(folder_, name_);
  return file.has_folder() && file.Remove();
}

}  // namespace rovo
