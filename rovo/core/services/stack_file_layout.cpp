/*
 * Lays out and reads back stack files of two kinds, with a Shape supplying what differs: the mark,
 * the section headers, whether groups have their own count, and the reader for plain profile
 * files. Head derives each offset from the shape and the capacity, so both kinds share the same
 * code for slots, commit text and lines. Reading narrows step by step from capacity to head to
 * slot and lines, and gives nothing on a mismatch. Groups gathers a stack in memory and writes it
 * as a complete file.
 */
#include "rovo/core/services/stack_file_layout.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/codec.h"
#include "platform/profile_file_text.h"
#include "rovo/core/services/quoted.h"

namespace rovo::stack_file_layout {
namespace {

using platform::LeadingInt;

constexpr size_t kCapacityDigits = 8;
constexpr size_t kSlotLineBytes = kSlotBytes / 2;
constexpr size_t kCountDigits = 10;
// A slot's second line is ";" + 21 digits + CRLF = 24 bytes, the same as its first; SlotOf depends
// on both being equal.
constexpr size_t kOffsetDigits = 21;
constexpr size_t kFirstCapacity = 16;
// The fewest bytes an entry takes in a plain profile file ("0=\r\n" and more).
constexpr size_t kMinEntryBytes = 4;

std::string Header(const char* utf8_name) {
  return "[" + platform::Utf8ToSjis(utf8_name) + "]\r\n";
}
// Returns a view into `header` without "[" and "]\r\n", so the string must outlive the result.
std::string_view SectionName(const std::string& header) {
  return std::string_view(header).substr(1, header.size() - 4);
}

size_t MarkBytes(const Shape& shape) {
  return shape.mark.size() + kCapacityDigits + 2;
}

// Pads but never cuts: a value with more digits than asked comes out longer and would shift what
// follows it.
std::string Padded(uint64_t value, size_t digits) {
  std::string s = std::to_string(value);
  return std::string(digits > s.size() ? digits - s.size() : 0, '0') + s;
}

std::optional<uint64_t> Number(std::string_view s) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end test refuses trailing bytes, so "12 " is no number; callers trim blanks first.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int CountOf(const platform::ProfileFileText& text, std::string_view section) {
  auto value = text.Find(section, "Count");
  return value ? LeadingInt(*value) : 0;
}

// An upper limit for counts read from a file, so that a false one cannot cause a huge key list:
// 4000 bytes allow 1000 entries, an empty file none.
int EntryBound(std::string_view bytes) {
  return static_cast<int>(std::min<size_t>(bytes.size() / kMinEntryBytes, INT_MAX));
}

std::vector<std::string> Keys(int first, int end) {
  std::vector<std::string> keys;
  for (int i = first; i < end; ++i) keys.push_back(std::to_string(i));
  return keys;
}

// The delete buffer's groups: their sizes in the slot section, their lines
// the last ones of the line section.
Groups DeleteGroupsOfProfile(const Shape& shape, std::string_view bytes) {
  Groups stack;
  platform::ProfileFileText text(bytes);
  const int bound = EntryBound(bytes);
  int total = CountOf(text, shape.LinesSection());
  int groups = std::clamp(CountOf(text, shape.SlotSection()), 0, bound);
  // A line total that is out of range leaves no way to place a group, so the result is empty. The
  // group count is only clamped, since absent sizes are skipped below.
  if (total < 0 || total > bound) return stack;
  auto sizes = text.FindMany(shape.SlotSection(), Keys(0, groups));
  std::vector<std::pair<int, int>> ranges;  // first line and size, last group first
  for (int g = groups; g-- > 0;) {
    int m = sizes[static_cast<size_t>(g)] ? LeadingInt(*sizes[static_cast<size_t>(g)]) : -1;
    // A skipped group takes nothing off `total`, so the ranges stay adjacent and one run of keys
    // covers them: 10 lines with sizes 3, missing, 4 give 6 to 9, then 3 to 5.
    if (m < 0 || m > total) continue;
    total -= m;
    ranges.emplace_back(total, m);
  }
  const int end = ranges.empty() ? total : ranges.front().first + ranges.front().second;
  auto lines = text.FindMany(shape.LinesSection(), Keys(total, end));
  // Walks the ranges in reverse to add groups in push order. Add numbers the lines from 0 again,
  // whatever keys they had.
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    std::vector<std::string> group;
    for (int i = 0; i < range->second; ++i) {
      group.push_back(lines[static_cast<size_t>(range->first - total + i)].value_or(""));
    }
    // The tag is the line count in plain decimal, the form that Fits compares with.
    stack.Add(std::to_string(group.size()), group);
  }
  return stack;
}

// The undo buffer's entries: the cells and the type under the same key;
// a missing one reads as empty.
Groups UndoGroupsOfProfile(const Shape& shape, std::string_view bytes) {
  Groups stack;
  platform::ProfileFileText text(bytes);
  // Only the line section's count matters here, as each entry is a group of one line.
  const int count = std::clamp(CountOf(text, shape.LinesSection()), 0, EntryBound(bytes));
  const std::vector<std::string> keys = Keys(0, count);
  auto cells = text.FindMany(shape.LinesSection(), keys);
  auto types = text.FindMany(shape.SlotSection(), keys);
  for (size_t i = 0; i < keys.size(); ++i) {
    stack.Add(types[i].value_or(""), {cells[i].value_or("")});
  }
  return stack;
}

}  // namespace

std::string_view Shape::SlotSection() const {
  return SectionName(slot_header);
}
std::string_view Shape::LinesSection() const {
  return SectionName(lines_header);
}

// Ties a slot to the lines found for it: in a shape that counts groups, tag "3" fits 3 lines but
// "03" does not; in the other, the tag is free and the group must have one line.
bool Shape::Fits(std::string_view tag, int lines) const {
  return counts_groups ? tag == std::to_string(lines) : lines == 1;
}

const Shape& DeleteBufferShape() {
  static const Shape shape{";DeleteBuffer ", Header("削除行頁数"), Header("削除行頁"), true,
                           DeleteGroupsOfProfile};
  return shape;
}

const Shape& UndoBufferShape() {
  static const Shape shape{";UndoBuffer ", Header("削除タイプ"), Header("削除文字列"), false,
                           UndoGroupsOfProfile};
  return shape;
}

// Reads `shape` through the pointer, so a Head must not outlive its Shape; the two shapes here are
// static. For the undo shape with 16 slots, slots start at 36, the commit text at 804 and the
// lines at 860.
uint64_t Head::SlotAt(size_t group) const {
  return StartBytes(*shape) + group * kSlotBytes;
}
uint64_t Head::CommitAt() const {
  return SlotAt(capacity);
}
uint64_t Head::LinesAt() const {
  return CommitAt() + CommitBytes(*shape);
}

size_t StartBytes(const Shape& shape) {
  return MarkBytes(shape) + shape.slot_header.size();
}

std::optional<size_t> CapacityOf(const Shape& shape, std::string_view start, uint64_t file_size) {
  const size_t mark_bytes = MarkBytes(shape);
  if (start.size() != StartBytes(shape) || !start.starts_with(shape.mark) ||
      start.substr(mark_bytes - 2, 2) != "\r\n" || start.substr(mark_bytes) != shape.slot_header) {
    return std::nullopt;
  }
  auto capacity = Number(start.substr(shape.mark.size(), kCapacityDigits));
  // Zero slots or more than the file could hold means a damaged start, refused before an offset is
  // built on it.
  if (!capacity || *capacity == 0 || *capacity > file_size / kSlotBytes) return std::nullopt;
  return static_cast<size_t>(*capacity);
}

std::string CommitText(const Shape& shape, int groups, int lines, uint64_t end) {
  std::string text;
  // Without a group count the slot section ends at its last slot, and the line count stands for
  // both numbers.
  if (shape.counts_groups) {
    text = "Count=" + Padded(static_cast<uint64_t>(groups), kCountDigits) + "\r\n";
  }
  return text + shape.lines_header + "Count=" + Padded(static_cast<uint64_t>(lines), kCountDigits) +
         "\r\n;" + Padded(end, kOffsetDigits) + "\r\n";
}

size_t CommitBytes(const Shape& shape) {
  return CommitText(shape, 0, 0, 0).size();
}

std::optional<Head> HeadOf(const Shape& shape, size_t capacity, std::string_view commit,
                           uint64_t file_size) {
  Head head{&shape, capacity, 0, 0, 0};
  const std::string form = CommitText(shape, 0, 0, 0);
  if (head.LinesAt() > file_size || commit.size() != form.size()) return std::nullopt;
  // Compares with the text for zeros: a '0' there admits any digit, anything else must be equal.
  // This also fixes the positions that the substr calls below rely on.
  for (size_t i = 0; i < form.size(); ++i) {
    bool digit = commit[i] >= '0' && commit[i] <= '9';
    if (form[i] == '0' ? !digit : commit[i] != form[i]) return std::nullopt;
  }
  const size_t groups_bytes = shape.counts_groups ? 6 + kCountDigits + 2 : 0;
  // For the delete shape 18 + 12 + 6 = 36, for the undo shape 0 + 14 + 6 = 20. The end's digits
  // lie 13 bytes further on, past the count, CRLF and ";".
  const size_t lines_at = groups_bytes + shape.lines_header.size() + 6;
  auto lines = Number(commit.substr(lines_at, kCountDigits));
  auto groups = shape.counts_groups ? Number(commit.substr(6, kCountDigits)) : lines;
  auto end = Number(commit.substr(lines_at + kCountDigits + 3, kOffsetDigits));
  // Where groups equal lines, the capacity limits the lines too. The end must lie between the
  // first line's place and the file's size, either included.
  if (!groups || !lines || !end || *groups > capacity || *lines > INT_MAX ||
      *end < head.LinesAt() || *end > file_size) {
    return std::nullopt;
  }
  head.groups = static_cast<int>(*groups);
  head.lines = static_cast<int>(*lines);
  head.end = *end;
  return head;
}

std::string SlotText(int group, const Slot& slot) {
  std::string key = std::to_string(group) + "=" + slot.tag.substr(0, kMaxTagBytes);
  // Fills with blanks to 22 bytes. SlotOf strips them again, so blanks at the end of a tag do not
  // come back.
  key.resize(kSlotLineBytes - 2, ' ');
  return key + "\r\n;" + Padded(slot.start, kOffsetDigits) + "\r\n";
}

std::optional<Slot> SlotOf(std::string_view bytes, int group) {
  std::string key = std::to_string(group) + "=";
  std::string_view entry = bytes.substr(0, kSlotLineBytes - 2);
  entry = entry.substr(0, entry.find_last_not_of(' ') + 1);
  // The length is tested first because substr at a fixed position throws on shorter bytes. The key
  // test refuses a slot written for another group.
  if (bytes.size() != kSlotBytes || !entry.starts_with(key) ||
      bytes.substr(kSlotLineBytes - 2, 3) != "\r\n;" || !bytes.ends_with("\r\n")) {
    return std::nullopt;
  }
  auto start = Number(bytes.substr(kSlotLineBytes + 1, kOffsetDigits));
  if (!start) return std::nullopt;
  return Slot{std::string(entry.substr(key.size())), *start};
}

std::string LinesText(int first, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string value = Quoted(line);
    text += std::to_string(first++);
    text += '=';
    // Stops at a line break within the value, as one would split the entry and upset the count
    // that LineCountOf takes: "c\nd" under key 6 is written as 6="c.
    text.append(value, 0, value.find_first_of("\r\n"));
    text += "\r\n";
  }
  return text;
}

std::optional<std::vector<std::string>> LinesOf(std::string_view bytes, int first, int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(std::min<uint64_t>(count, bytes.size() / kMinEntryBytes)));
  size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    size_t end = bytes.find("\r\n", pos);
    std::string key = std::to_string(first + i) + "=";
    if (end == std::string_view::npos || bytes.substr(pos, key.size()) != key) return std::nullopt;
    lines.push_back(platform::CleanValue(bytes.substr(pos + key.size(), end - pos - key.size())));
    pos = end + 2;
  }
  // Bytes left over mean that the count and the text disagree, so the whole group is refused. A
  // count of 0 passes only with no bytes.
  if (pos != bytes.size()) return std::nullopt;
  return lines;
}

// LinesText ends each line with one CRLF and lets none inside, so this finds a group's size from
// its bytes alone.
int LineCountOf(std::string_view bytes) {
  int count = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string_view::npos && count < INT_MAX;
       at = bytes.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

void Groups::Add(std::string tag, const std::vector<std::string>& group) {
  tags_.push_back(std::move(tag));
  sizes_.push_back(static_cast<int>(group.size()));
  // Must come before the append: the offset is where this group's first line will start.
  starts_.push_back(body_.size());
  body_ += LinesText(lines_, group);
  lines_ += static_cast<int>(group.size());
}

std::string Groups::FileText(const Shape& shape) const {
  size_t capacity = kFirstCapacity;
  while (capacity < 2 * sizes_.size()) capacity *= 2;
  // The end is filled in afterwards because LinesAt() needs the shape and capacity first.
  Head head{&shape, capacity, static_cast<int>(sizes_.size()), lines_, 0};
  head.end = head.LinesAt() + body_.size();
  std::string text(shape.mark);
  text += Padded(capacity, kCapacityDigits) + "\r\n" + shape.slot_header;
  for (size_t g = 0; g < sizes_.size(); ++g) {
    text += SlotText(static_cast<int>(g), {tags_[g], head.LinesAt() + starts_[g]});
  }
  std::string empty_line = ";" + std::string(kSlotLineBytes - 3, ' ') + "\r\n";
  // Two blank ";" lines take the 48 bytes of a slot, keeping the commit text at CommitAt().
  for (size_t g = sizes_.size(); g < capacity; ++g) text += empty_line + empty_line;
  return text + CommitText(shape, head.groups, head.lines, head.end) + body_;
}

// Gives the counts as written, not bounded by the file's size; a shape without a group count
// returns the line count twice.
std::pair<int, int> CountsOfProfile(const Shape& shape, std::string_view bytes) {
  platform::ProfileFileText text(bytes);
  const int lines = CountOf(text, shape.LinesSection());
  return {shape.counts_groups ? CountOf(text, shape.SlotSection()) : lines, lines};
}

}  // namespace rovo::stack_file_layout
