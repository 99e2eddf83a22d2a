// The bytes of the delete buffer's file, without the file: the head that
// commits a state, a group's slot and lines, and a whole file of groups, each
// written and read back. The layout, top to bottom:
//   ";DeleteBuffer 00000016"          mark and number of slots
//   "[削除行頁数]"
//   slots: "<group>=<lines>" padded, then ";<offset of its first line>"
//   "Count=<groups>" "[削除行頁]" "Count=<lines>" ";<end of the lines>"
//   "0=\"...\"" ...                    the lines, groups one after another
// Profile readers skip the ";" lines, so the file reads as the plain profile
// file every editor process expects; an older or foreign file is read as
// such.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rovo::delete_buffer_layout {

// The state the head commits, and where the parts of the file are.
struct Head {
  size_t capacity = 0;  // slots
  int groups = 0;
  int lines = 0;
  uint64_t end = 0;  // of the committed lines
  uint64_t SlotAt(size_t group) const;
  uint64_t CommitAt() const;
  uint64_t LinesAt() const;
};

// The mark, the number of slots and the group section's header.
size_t StartBytes();
// The number of slots that the file's start gives, checked against the
// file's size; nothing when the file is not in this layout.
std::optional<size_t> CapacityOf(std::string_view start, uint64_t file_size);

// The counts and the end of the lines, written at CommitAt().
std::string CommitText(int groups, int lines, uint64_t end);
size_t CommitBytes();
// The head of a file with `capacity` slots from the bytes at its CommitAt(),
// checked against the file's size; nothing when they are damaged.
std::optional<Head> HeadOf(size_t capacity, std::string_view commit, uint64_t file_size);

// A group's slot: the number of its lines and where the first one starts.
struct Slot {
  int lines = 0;
  uint64_t start = 0;
};
inline constexpr size_t kSlotBytes = 48;
std::string SlotText(int group, const Slot& slot);
// Nothing when the slot of `group` is damaged.
std::optional<Slot> SlotOf(std::string_view bytes, int group);

// The lines of a group in their file form, keyed from `first`.
std::string LinesText(int first, const std::vector<std::string>& lines);
// Exactly `count` lines keyed `first`, `first` + 1, ...; nothing when the
// bytes are not that.
std::optional<std::vector<std::string>> LinesOf(std::string_view bytes, int first, int count);

// Groups of lines in push order, each line already in its file form.
class Groups {
 public:
  void Add(const std::vector<std::string>& group);
  size_t size() const { return sizes_.size(); }
  // The whole file, with room for as many groups again.
  std::string FileText() const;

 private:
  std::vector<int> sizes_;
  std::vector<size_t> starts_;  // in `body_`
  std::string body_;
  int lines_ = 0;
};

// A plain (older, foreign or damaged) file read as the profile file it is.
// Counts are trusted only as far as the file's size can hold that many
// entries; a damaged group is taken as absent.
Groups GroupsOfProfile(std::string_view bytes);
// The counts of groups and of lines that a plain file gives.
std::pair<int, int> CountsOfProfile(std::string_view bytes);

}  // namespace rovo::delete_buffer_layout
