#include "rovo/core/services/stack_file.h"

#include <climits>
#include <cstdint>

#include "platform/locked_file.h"

namespace rovo {
namespace {

namespace layout = stack_file_layout;

// The head of a file in the layout, checked against the file's size;
// nothing for any other file.
std::optional<layout::Head> ReadHead(platform::LockedFile& file, const layout::Shape& shape) {
  const uint64_t size = file.Size();
  std::string bytes;
  if (!file.ReadAt(0, layout::StartBytes(shape), bytes)) return std::nullopt;
  std::optional<size_t> capacity = layout::CapacityOf(shape, bytes, size);
  if (!capacity) return std::nullopt;
  const layout::Head empty{&shape, *capacity, 0, 0, 0};
  if (empty.LinesAt() > size || !file.ReadAt(empty.CommitAt(), layout::CommitBytes(shape), bytes)) {
    return std::nullopt;
  }
  return layout::HeadOf(shape, *capacity, bytes, size);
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
  return file.WriteAt(head.CommitAt(), layout::CommitText(*head.shape, groups, lines, end));
}

}  // namespace

// A push appends the lines past the committed end, fills the group's slot
// and then commits; until that last write the group is not there.
bool StackFile::Push(const std::string& tag, const std::vector<std::string>& lines) {
  platform::LockedFile file(folder_, name_);
  if (!file.has_folder()) return false;
  std::optional<layout::Head> head;
  if (file.is_open()) head = ReadHead(file, shape_);
  if (!head || head->groups == static_cast<int>(head->capacity)) {
    layout::Groups groups = shape_.groups_of_profile(shape_, file.ReadAll());
    groups.Add(tag, lines);
    return file.Replace(groups.FileText(shape_));
  }
  if (lines.size() > static_cast<size_t>(INT_MAX - head->lines)) return false;
  const std::string body = layout::LinesText(head->lines, lines);
  const int size = static_cast<int>(lines.size());
  return file.Truncate(head->end) && file.WriteAt(head->end, body) &&
         file.WriteAt(head->SlotAt(static_cast<size_t>(head->groups)),
                      layout::SlotText(head->groups, {tag, head->end})) &&
         Commit(file, *head, head->groups + 1, head->lines + size, head->end + body.size());
}

// A pop reads the last group back from the end and commits lower counts;
// the lines stay in the file until a push writes over them.
std::optional<StackGroup> StackFile::Pop() {
  platform::LockedFile file(folder_, name_);
  if (!file.is_open()) return std::nullopt;
  std::optional<layout::Head> head = ReadHead(file, shape_);
  if (!head) {
    if (!file.Replace(shape_.groups_of_profile(shape_, file.ReadAll()).FileText(shape_))) {
      return std::nullopt;
    }
    head = ReadHead(file, shape_);
  }
  if (!head || head->groups == 0) return std::nullopt;
  const int group = head->groups - 1;
  auto slot = ReadSlot(file, *head, group);
  const bool placed = slot && slot->start >= head->LinesAt() && slot->start <= head->end;
  std::optional<std::vector<std::string>> lines;
  int size = 0;
  std::string bytes;
  if (placed && file.ReadAt(slot->start, static_cast<size_t>(head->end - slot->start), bytes)) {
    size = layout::LineCountOf(bytes);
    if (size <= head->lines && shape_.Fits(slot->tag, size)) {
      lines = layout::LinesOf(bytes, head->lines - size, size);
    }
  }
  // A damaged group is dropped and nothing is restored; where groups are
  // counted by their lines, its one line goes with it.
  if (!lines) {
    if (shape_.counts_groups)
      Commit(file, *head, group, head->lines, head->end);
    else
      Commit(file, *head, group, head->lines - 1, placed ? slot->start : head->end);
    return std::nullopt;
  }
  if (!Commit(file, *head, group, head->lines - size, slot->start)) return std::nullopt;
  return StackGroup{std::move(slot->tag), std::move(*lines)};
}

std::pair<int, int> StackFile::Counts() {
  platform::LockedFile file(folder_, name_);
  if (!file.is_open()) return {0, 0};
  if (auto head = ReadHead(file, shape_)) return {head->groups, head->lines};
  return layout::CountsOfProfile(shape_, file.ReadAll());
}

bool StackFile::Remove() {
  platform::LockedFile file(folder_, name_);
  return file.has_folder() && file.Remove();
}

}  // namespace rovo
