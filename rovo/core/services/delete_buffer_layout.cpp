/*
 * Turns the delete buffer's state into bytes and back without touching a file: the caller reads
 * and writes at the offsets that Head works out. Reading goes from the start bytes to the
 * capacity, then to the commit text, then to slots and lines, and each step gives nothing when its
 * bytes do not match. Offsets up to the first line depend on the capacity alone, so counts can
 * change in place. Bytes in another form go through GroupsOfProfile, and the Groups it returns can
 * write a whole new file.
 */
#include "rovo/core/services/delete_buffer_layout.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/codec.h"
#include "platform/profile_file_text.h"
#include "rovo/core/services/quoted.h"

namespace rovo::delete_buffer_layout {
namespace {

using platform::LeadingInt;

constexpr std::string_view kMark = ";DeleteBuffer ";
constexpr size_t kCapacityDigits = 8;
constexpr size_t kMarkBytes = kMark.size() + kCapacityDigits + 2;
constexpr size_t kSlotLineBytes = kSlotBytes / 2;
// Wide enough for INT_MAX (2147483647), so a count never changes the length of the commit text.
constexpr size_t kCountDigits = 10;
// With ";" and CRLF this fills one slot line exactly: 1 + 21 + 2 = 24. Changing it alone would
// break the fixed slot size.
constexpr size_t kOffsetDigits = 21;
constexpr size_t kFirstCapacity = 16;
// The fewest bytes an entry takes in a plain profile file ("0=\r\n" and more).
constexpr size_t kMinEntryBytes = 4;

const std::string& LineHeader() {
  static const std::string text = "[" + platform::Utf8ToSjis("削除行頁") + "]\r\n";
  return text;
}
const std::string& GroupHeader() {
  static const std::string text = "[" + platform::Utf8ToSjis("削除行頁数") + "]\r\n";
  return text;
}
// Drops "[" in front and "]\r\n" behind, 4 bytes in all. The result points into `header`, which
// must outlive it.
std::string_view SectionName(const std::string& header) {
  return std::string_view(header).substr(1, header.size() - 4);
}

std::string Padded(uint64_t value, size_t digits) {
  std::string s = std::to_string(value);
  return std::string(digits > s.size() ? digits - s.size() : 0, '0') + s;
}

// Takes digits only, up to the last byte: empty text, a sign, a blank or a value past 64 bits
// gives nothing.
std::optional<uint64_t> Number(std::string_view s) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int CountOf(const platform::ProfileFileText& text, const std::string& header) {
  auto value = text.Find(SectionName(header), "Count");
  return value ? LeadingInt(*value) : 0;
}

}  // namespace

// With 16 slots, the first is at 24 + 14 = 38, the commit text at 38 + 16 * 48 = 806 and, 72 bytes
// on, the lines at 878.
uint64_t Head::SlotAt(size_t group) const {
  return kMarkBytes + GroupHeader().size() + group * kSlotBytes;
}
uint64_t Head::CommitAt() const {
  return SlotAt(capacity);
}
uint64_t Head::LinesAt() const {
  return CommitAt() + CommitBytes();
}

size_t StartBytes() {
  return kMarkBytes + GroupHeader().size();
}

std::optional<size_t> CapacityOf(std::string_view start, uint64_t file_size) {
  if (start.size() != StartBytes() || !start.starts_with(kMark) ||
      start.substr(kMarkBytes - 2, 2) != "\r\n" || start.substr(kMarkBytes) != GroupHeader()) {
    return std::nullopt;
  }
  auto capacity = Number(start.substr(kMark.size(), kCapacityDigits));
  // The size bound keeps a false capacity from giving far-off offsets: a file of 4800 bytes can
  // claim at most 100 slots.
  if (!capacity || *capacity == 0 || *capacity > file_size / kSlotBytes) return std::nullopt;
  return static_cast<size_t>(*capacity);
}

std::string CommitText(int groups, int lines, uint64_t end) {
  return "Count=" + Padded(static_cast<uint64_t>(groups), kCountDigits) + "\r\n" + LineHeader() +
         "Count=" + Padded(static_cast<uint64_t>(lines), kCountDigits) + "\r\n;" +
         Padded(end, kOffsetDigits) + "\r\n";
}

size_t CommitBytes() {
  static const size_t bytes = CommitText(0, 0, 0).size();
  return bytes;
}

std::optional<Head> HeadOf(size_t capacity, std::string_view commit, uint64_t file_size) {
  Head head{capacity, 0, 0, 0};
  const std::string shape = CommitText(0, 0, 0);
  if (head.LinesAt() > file_size || commit.size() != shape.size()) return std::nullopt;
  // The text for zeros is the template: a digit may differ where it has '0', and the other bytes
  // must match. The Shift_JIS header adds no '0', since its two-byte characters never contain that
  // byte.
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = commit[i] >= '0' && commit[i] <= '9';
    if (shape[i] == '0' ? !digit : commit[i] != shape[i]) return std::nullopt;
  }
  auto groups = Number(commit.substr(6, kCountDigits));
  // 6 + 10 + 2 + 12 + 6 = 36. The end's digits follow at 36 + 10 + 3 = 49, past CRLF and ";".
  size_t lines_at = 6 + kCountDigits + 2 + LineHeader().size() + 6;
  auto lines = Number(commit.substr(lines_at, kCountDigits));
  auto end = Number(commit.substr(lines_at + kCountDigits + 3, kOffsetDigits));
  // Ten digits can exceed INT_MAX, so the casts below rely on this test. An end before the file's
  // end is valid: bytes after it are not committed.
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
  std::string key = std::to_string(group) + "=" + std::to_string(slot.lines);
  // Blanks keep the slot at 48 bytes whatever the numbers: group 3 with 12 lines gives "3=12" and
  // 18 blanks.
  key.resize(kSlotLineBytes - 2, ' ');
  return key + "\r\n;" + Padded(slot.start, kOffsetDigits) + "\r\n";
}

std::optional<Slot> SlotOf(std::string_view bytes, int group) {
  std::string key = std::to_string(group) + "=";
  std::string_view size = bytes.substr(0, kSlotLineBytes - 2);
  // For all blanks npos + 1 wraps to 0, and the empty text then fails the key test.
  size = size.substr(0, size.find_last_not_of(' ') + 1);
  if (bytes.size() != kSlotBytes || !size.starts_with(key) ||
      bytes.substr(kSlotLineBytes - 2, 3) != "\r\n;" || !bytes.ends_with("\r\n")) {
    return std::nullopt;
  }
  auto lines = Number(size.substr(key.size()));
  auto start = Number(bytes.substr(kSlotLineBytes + 1, kOffsetDigits));
  if (!lines || !start || *lines > INT_MAX) return std::nullopt;
  return Slot{static_cast<int>(*lines), *start};
}

std::string LinesText(int first, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string value = Quoted(line);
    text += std::to_string(first++);
    text += '=';
    // Cut at the first line break, so that each entry stays one physical line, as LinesOf expects.
    text.append(value, 0, value.find_first_of("\r\n"));
    text += "\r\n";
  }
  return text;
}

std::optional<std::vector<std::string>> LinesOf(std::string_view bytes, int first, int count) {
  std::vector<std::string> lines;
  // The count is not yet proven, so the reservation is capped by what the bytes could hold.
  lines.reserve(static_cast<size_t>(std::min<uint64_t>(count, bytes.size() / kMinEntryBytes)));
  size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    size_t end = bytes.find("\r\n", pos);
    std::string key = std::to_string(first + i) + "=";
    if (end == std::string_view::npos || bytes.substr(pos, key.size()) != key) return std::nullopt;
    lines.push_back(platform::CleanValue(bytes.substr(pos + key.size(), end - pos - key.size())));
    pos = end + 2;
  }
  if (pos != bytes.size()) return std::nullopt;
  return lines;
}

void Groups::Add(const std::vector<std::string>& group) {
  sizes_.push_back(static_cast<int>(group.size()));
  // Taken before the body grows, so that it marks the group's first line. FileText adds LinesAt()
  // to it.
  starts_.push_back(body_.size());
  body_ += LinesText(lines_, group);
  lines_ += static_cast<int>(group.size());
}

std::string Groups::FileText() const {
  // Doubles to at least twice the groups: 8 groups get 16 slots, 9 get 32.
  size_t capacity = kFirstCapacity;
  while (capacity < 2 * sizes_.size()) capacity *= 2;
  Head head{capacity, static_cast<int>(sizes_.size()), lines_, 0};
  head.end = head.LinesAt() + body_.size();
  std::string text(kMark);
  text += Padded(capacity, kCapacityDigits) + "\r\n" + GroupHeader();
  for (size_t g = 0; g < sizes_.size(); ++g) {
    text += SlotText(static_cast<int>(g), {sizes_[g], head.LinesAt() + starts_[g]});
  }
  std::string empty_line = ";" + std::string(kSlotLineBytes - 3, ' ') + "\r\n";
  // An unused slot is two ";" lines of 24 bytes, the size of a filled one, so SlotText can later
  // overwrite it in place.
  for (size_t g = sizes_.size(); g < capacity; ++g) text += empty_line + empty_line;
  return text + CommitText(head.groups, head.lines, head.end) + body_;
}

Groups GroupsOfProfile(std::string_view bytes) {
  Groups stack;
  platform::ProfileFileText text(bytes);
  const int bound = static_cast<int>(std::min<size_t>(bytes.size() / kMinEntryBytes, INT_MAX));
  int total = CountOf(text, LineHeader());
  int groups = std::clamp(CountOf(text, GroupHeader()), 0, bound);
  if (total < 0 || total > bound) return stack;
  std::vector<std::string> keys;
  for (int g = 0; g < groups; ++g) keys.push_back(std::to_string(g));
  auto sizes = text.FindMany(SectionName(GroupHeader()), keys);
  std::vector<std::pair<int, int>> ranges;  // first line and size, last group first
  // The last group owns the last lines, so sizes are taken off the total from the back. With 10
  // lines and sizes 3, missing, 4, the ranges are 6 to 9 and 3 to 5; the missing group takes none,
  // which keeps the ranges adjacent.
  for (int g = groups; g-- > 0;) {
    int m = sizes[static_cast<size_t>(g)] ? LeadingInt(*sizes[static_cast<size_t>(g)]) : -1;
    if (m < 0 || m > total) continue;
    total -= m;
    ranges.emplace_back(total, m);
  }
  keys.clear();
  for (int i = total; i < (ranges.empty() ? total : ranges.front().first + ranges.front().second);
       ++i) {
    keys.push_back(std::to_string(i));
  }
  auto lines = text.FindMany(SectionName(LineHeader()), keys);
  // Ranges were gathered last group first, so going backwards restores push order. `total` is now
  // the first line fetched, hence the subtraction.
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    std::vector<std::string> group;
    for (int i = 0; i < range->second; ++i) {
      group.push_back(lines[static_cast<size_t>(range->first - total + i)].value_or(""));
    }
    stack.Add(group);
  }
  return stack;
}

std::pair<int, int> CountsOfProfile(std::string_view bytes) {
  platform::ProfileFileText text(bytes);
  return {CountOf(text, GroupHeader()), CountOf(text, LineHeader())};
}

}  // namespace rovo::delete_buffer_layout
