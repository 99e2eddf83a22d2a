// The bytes of a buffer file that holds a stack (the delete buffer's groups
// of lines, the undo buffer's deleted cells), without the file: the head
// that commits a state, a group's slot and lines, and a whole file of
// groups, each written and read back. The layout, top to bottom:
//   ";DeleteBuffer 00000016"          mark and number of slots
//   "[削除行頁数]"                     the slot section
//   slots: "<group>=<tag>" padded, then ";<offset of its first line>"
//   "Count=<groups>"                   (only where the slot section counts)
//   "[削除行頁]" "Count=<lines>" ";<end of the lines>"
//   "0=\"...\"" ...                    the lines, groups one after another
// Profile readers skip the ";" lines, so the file reads as the plain profile
// file every editor process expects; an older or foreign file is read as
// such. A group's tag is what the slot section's key holds: the delete
// buffer's number of lines, the undo buffer's type of deletion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rovo::stack_file_layout {

class Groups;

// What makes one buffer's file: its mark, its two sections, and how its
// plain (older, foreign or damaged) form is read.
struct Shape {
  std::string mark;          // ";DeleteBuffer "
  std::string slot_header;   // "[削除行頁数]\r\n"
  std::string lines_header;  // "[削除行頁]\r\n"
  // The slot section has a "Count" of its own (the number of groups);
  // without it every group is one line, and the lines' count is theirs.
  bool counts_groups = true;
  // A plain file read as the profile file it is; counts are trusted only
  // as far as the file's size can hold that many entries, and a damaged
  // group is taken as absent.
  Groups (*groups_of_profile)(const Shape& shape, std::string_view bytes) = nullptr;

  std::string_view SlotSection() const;
  std::string_view LinesSection() const;
  // Whether a group of `lines` lines may carry `tag`.
  bool Fits(std::string_view tag, int lines) const;
};

// The delete buffer: groups of lines, tagged with their number of lines.
const Shape& DeleteBufferShape();
// The undo buffer: one line of cells per group, tagged with its type.
const Shape& UndoBufferShape();

// The state the head commits, and where the parts of the file are.
struct Head {
  const Shape* shape = nullptr;
  size_t capacity = 0;  // slots
  int groups = 0;
  int lines = 0;
  uint64_t end = 0;  // of the committed lines
  uint64_t SlotAt(size_t group) const;
  uint64_t CommitAt() const;
  uint64_t LinesAt() const;
};

// The mark, the number of slots and the slot section's header.
size_t StartBytes(const Shape& shape);
// The number of slots that the file's start gives, checked against the
// file's size; nothing when the file is not in this layout.
std::optional<size_t> CapacityOf(const Shape& shape, std::string_view start, uint64_t file_size);

// The counts and the end of the lines, written at CommitAt().
std::string CommitText(const Shape& shape, int groups, int lines, uint64_t end);
size_t CommitBytes(const Shape& shape);
// The head of a file with `capacity` slots from the bytes at its CommitAt(),
// checked against the file's size; nothing when they are damaged.
std::optional<Head> HeadOf(const Shape& shape, size_t capacity, std::string_view commit,
                           uint64_t file_size);

// A group's slot: its tag and where its first line starts.
struct Slot {
  std::string tag;
  uint64_t start = 0;
};
inline constexpr size_t kSlotBytes = 48;
// The longest tag a slot holds after a key of ten digits.
inline constexpr size_t kMaxTagBytes = 11;
std::string SlotText(int group, const Slot& slot);
// Nothing when the slot of `group` is damaged.
std::optional<Slot> SlotOf(std::string_view bytes, int group);

// The lines of a group in their file form, keyed from `first`.
std::string LinesText(int first, const std::vector<std::string>& lines);
// Exactly `count` lines keyed `first`, `first` + 1, ...; nothing when the
// bytes are not that.
std::optional<std::vector<std::string>> LinesOf(std::string_view bytes, int first, int count);
// The number of lines (each ended by CR LF) in a group's bytes.
int LineCountOf(std::string_view bytes);

// Groups of lines in push order, each line already in its file form.
class Groups {
 public:
  void Add(std::string tag, const std::vector<std::string>& group);
  size_t size() const { return sizes_.size(); }
  int lines() const { return lines_; }
  // The whole file, with room for as many groups again.
  std::string FileText(const Shape& shape) const;

 private:
  std::vector<std::string> tags_;
  std::vector<int> sizes_;
  std::vector<size_t> starts_;  // in `body_`
  std::string body_;
  int lines_ = 0;
};

// The counts of groups and of lines that a plain file gives.
std::pair<int, int> CountsOfProfile(const Shape& shape, std::string_view bytes);

}  // namespace rovo::stack_file_layout
