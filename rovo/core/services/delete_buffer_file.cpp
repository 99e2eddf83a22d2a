#include "rovo/core/services/delete_buffer_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/codec.h"
#include "platform/descriptor_writes.h"
#include "platform/folder_files.h"
#include "platform/process_paths.h"
#include "platform/profile_file_text.h"
#include "rovo/core/services/quoted.h"

namespace rovo {
namespace {

using platform::LeadingInt;

// The layout, top to bottom:
//   ";DeleteBuffer 00000016"          mark and number of slots
//   "[削除行頁数]"
//   slots: "<group>=<lines>" padded, then ";<offset of its first line>"
//   "Count=<groups>" "[削除行頁]" "Count=<lines>" ";<end of the lines>"
//   "0=\"...\"" ...                    the lines, groups one after another
// Profile readers skip the ";" lines, so the file reads as the plain one.
constexpr std::string_view kMark = ";DeleteBuffer ";
constexpr size_t kCapacityDigits = 8;
constexpr size_t kMarkBytes = kMark.size() + kCapacityDigits + 2;
constexpr size_t kSlotLineBytes = 24;
constexpr size_t kSlotBytes = 2 * kSlotLineBytes;
constexpr size_t kCountDigits = 10;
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
std::string_view SectionName(const std::string& header) {
  return std::string_view(header).substr(1, header.size() - 4);
}

std::string Padded(uint64_t value, size_t digits) {
  std::string s = std::to_string(value);
  return std::string(digits > s.size() ? digits - s.size() : 0, '0') + s;
}

std::optional<uint64_t> Number(std::string_view s) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string CommitText(int groups, int lines, uint64_t end) {
  return "Count=" + Padded(static_cast<uint64_t>(groups), kCountDigits) + "\r\n" + LineHeader() +
         "Count=" + Padded(static_cast<uint64_t>(lines), kCountDigits) + "\r\n;" +
         Padded(end, kOffsetDigits) + "\r\n";
}

std::string SlotText(int group, int lines, uint64_t start) {
  std::string key = std::to_string(group) + "=" + std::to_string(lines);
  key.resize(kSlotLineBytes - 2, ' ');
  return key + "\r\n;" + Padded(start, kOffsetDigits) + "\r\n";
}

struct Head {
  size_t capacity = 0;
  int groups = 0;
  int lines = 0;
  uint64_t end = 0;
  uint64_t SlotAt(size_t i) const { return kMarkBytes + GroupHeader().size() + i * kSlotBytes; }
  uint64_t CommitAt() const { return SlotAt(capacity); }
  uint64_t LinesAt() const { return CommitAt() + CommitText(0, 0, 0).size(); }
};

// Groups of lines in push order, each line already in its file form.
struct Stack {
  std::vector<int> sizes;
  std::vector<size_t> starts;  // in `body`
  std::string body;
  int lines = 0;

  void Add(const std::vector<std::string>& group) {
    sizes.push_back(static_cast<int>(group.size()));
    starts.push_back(body.size());
    for (const std::string& line : group) {
      std::string value = Quoted(line);
      body += std::to_string(lines++);
      body += '=';
      body.append(value, 0, value.find_first_of("\r\n"));
      body += "\r\n";
    }
  }
  std::string FileText(size_t capacity) const {
    Head head{capacity, static_cast<int>(sizes.size()), lines, 0};
    head.end = head.LinesAt() + body.size();
    std::string text(kMark);
    text += Padded(capacity, kCapacityDigits) + "\r\n" + GroupHeader();
    for (size_t g = 0; g < sizes.size(); ++g) {
      text += SlotText(static_cast<int>(g), sizes[g], head.LinesAt() + starts[g]);
    }
    std::string empty_line = ";" + std::string(kSlotLineBytes - 3, ' ') + "\r\n";
    for (size_t g = sizes.size(); g < capacity; ++g) text += empty_line + empty_line;
    return text + CommitText(head.groups, head.lines, head.end) + body;
  }
};

// A plain (older, foreign or damaged) file read as the profile file it is.
// Counts are trusted only as far as the file's size can hold that many
// entries; a damaged group is taken as absent.
Stack StackOfProfile(std::string_view bytes) {
  Stack stack;
  platform::ProfileFileText text(bytes);
  const int bound = static_cast<int>(std::min<size_t>(bytes.size() / kMinEntryBytes, INT_MAX));
  auto count_of = [&](const std::string& header) {
    auto value = text.Find(SectionName(header), "Count");
    return value ? LeadingInt(*value) : 0;
  };
  int total = count_of(LineHeader());
  int groups = std::clamp(count_of(GroupHeader()), 0, bound);
  if (total < 0 || total > bound) return stack;
  std::vector<std::string> keys;
  for (int g = 0; g < groups; ++g) keys.push_back(std::to_string(g));
  auto sizes = text.FindMany(SectionName(GroupHeader()), keys);
  std::vector<std::pair<int, int>> ranges;  // first line and size, last group first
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
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    std::vector<std::string> group;
    for (int i = 0; i < range->second; ++i) {
      group.push_back(lines[static_cast<size_t>(range->first - total + i)].value_or(""));
    }
    stack.Add(group);
  }
  return stack;
}

bool PReadAll(int fd, std::string& bytes, uint64_t at, size_t size) {
  bytes.resize(size);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The lines of a group as the file holds them: exactly `count` lines keyed
// `first`, `first` + 1, ...; nothing when the bytes are not that.
std::optional<std::vector<std::string>> ParseLines(std::string_view bytes, int first, int count) {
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
  if (pos != bytes.size()) return std::nullopt;
  return lines;
}

}  // namespace

// One locked look at the file: the folder opened once (the verified runtime
// folder's own descriptor), the lock and the file opened relative to it.
class DeleteBufferFile::Session {
 public:
  Session(const std::string& folder, const std::string& name) : name_(name) {
    dir_ = platform::OpenFolderFd(folder);
    if (dir_ < 0) return;
    lock_ = platform::OpenOrMakeFileAt(dir_, name + ".lock");
    while (lock_ >= 0 && flock(lock_, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Without a lock file the file is still read and written, unguarded.
    fd_ = ::openat(dir_, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) Close(fd_);
  }
  ~Session() {
    Close(fd_);
    Close(lock_);  // releases the lock
    Close(dir_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool has_folder() const { return dir_ >= 0; }
  bool has_file() const { return fd_ >= 0; }

  uint64_t Size() const {
    struct stat st;
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
  }

  std::string ReadAll() const {
    std::string bytes;
    if (fd_ < 0 || !PReadAll(fd_, bytes, 0, Size())) bytes.clear();
    return bytes;
  }

  // The head of a file in this layout, checked against the file's size;
  // nothing for any other file.
  std::optional<Head> ReadHead() const {
    const uint64_t size = Size();
    std::string bytes;
    Head head;
    if (!PReadAll(fd_, bytes, 0, kMarkBytes) || !bytes.starts_with(kMark) ||
        !bytes.ends_with("\r\n")) {
      return std::nullopt;
    }
    auto capacity = Number(std::string_view(bytes).substr(kMark.size(), kCapacityDigits));
    if (!capacity || *capacity == 0 || *capacity > size / kSlotBytes) return std::nullopt;
    head.capacity = static_cast<size_t>(*capacity);
    if (!PReadAll(fd_, bytes, kMarkBytes, GroupHeader().size()) || bytes != GroupHeader()) {
      return std::nullopt;
    }
    const std::string shape = CommitText(0, 0, 0);
    if (head.LinesAt() > size || !PReadAll(fd_, bytes, head.CommitAt(), shape.size())) {
      return std::nullopt;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
      bool digit = bytes[i] >= '0' && bytes[i] <= '9';
      if (shape[i] == '0' ? !digit : bytes[i] != shape[i]) return std::nullopt;
    }
    std::string_view view = bytes;
    auto groups = Number(view.substr(6, kCountDigits));
    size_t lines_at = 6 + kCountDigits + 2 + LineHeader().size() + 6;
    auto lines = Number(view.substr(lines_at, kCountDigits));
    auto end = Number(view.substr(lines_at + kCountDigits + 3, kOffsetDigits));
    if (!groups || !lines || !end || *groups > head.capacity || *lines > INT_MAX ||
        *end < head.LinesAt() || *end > size) {
      return std::nullopt;
    }
    head.groups = static_cast<int>(*groups);
    head.lines = static_cast<int>(*lines);
    head.end = *end;
    return head;
  }

  // The size and first line of a group; nothing when its slot is damaged.
  std::optional<std::pair<int, uint64_t>> ReadSlot(const Head& head, int group) const {
    std::string bytes;
    if (!PReadAll(fd_, bytes, head.SlotAt(static_cast<size_t>(group)), kSlotBytes)) {
      return std::nullopt;
    }
    std::string_view view = bytes;
    std::string key = std::to_string(group) + "=";
    std::string_view size = view.substr(0, kSlotLineBytes - 2);
    size = size.substr(0, size.find_last_not_of(' ') + 1);
    if (!size.starts_with(key) || view.substr(kSlotLineBytes - 2, 3) != "\r\n;" ||
        !view.ends_with("\r\n")) {
      return std::nullopt;
    }
    auto lines = Number(size.substr(key.size()));
    auto start = Number(view.substr(kSlotLineBytes + 1, kOffsetDigits));
    if (!lines || !start || *lines > INT_MAX) return std::nullopt;
    return std::pair<int, uint64_t>(static_cast<int>(*lines), *start);
  }

  bool Read(std::string& bytes, uint64_t at, size_t size) const {
    return PReadAll(fd_, bytes, at, size);
  }
  bool Write(std::string_view bytes, uint64_t at) const {
    return platform::WriteAllAt(fd_, bytes, at);
  }
  bool Commit(const Head& head, int groups, int lines, uint64_t end) const {
    return Write(CommitText(groups, lines, end), head.CommitAt());
  }
  bool Truncate(uint64_t size) const { return ::ftruncate(fd_, static_cast<off_t>(size)) == 0; }

  // Replaces the whole file (by rename: a reader sees the old or the new)
  // and goes on with the new one.
  bool Replace(const Stack& stack) {
    size_t capacity = kFirstCapacity;
    while (capacity < 2 * stack.sizes.size()) capacity *= 2;
    if (!platform::PutFileAt(dir_, name_, stack.FileText(capacity))) return false;
    Close(fd_);
    fd_ = ::openat(dir_, name_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    return fd_ >= 0;
  }

  bool Unlink() const { return ::unlinkat(dir_, name_.c_str(), 0) == 0 || errno == ENOENT; }

 private:
  static void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  std::string name_;
  int dir_ = -1;
  int lock_ = -1;
  int fd_ = -1;
};

// A push appends the lines past the committed end, fills the group's slot
// and then commits; until that last write the group is not there.
bool DeleteBufferFile::Push(const std::vector<std::string>& lines) {
  Session session(folder_, name_);
  if (!session.has_folder()) return false;
  std::optional<Head> head;
  if (session.has_file()) head = session.ReadHead();
  if (!head || head->groups == static_cast<int>(head->capacity)) {
    Stack stack = StackOfProfile(session.ReadAll());
    stack.Add(lines);
    return session.Replace(stack);
  }
  if (lines.size() > static_cast<size_t>(INT_MAX - head->lines)) return false;
  Stack record;
  record.lines = head->lines;
  record.Add(lines);
  const int size = static_cast<int>(lines.size());
  return session.Truncate(head->end) && session.Write(record.body, head->end) &&
         session.Write(SlotText(head->groups, size, head->end), head->SlotAt(head->groups)) &&
         session.Commit(*head, head->groups + 1, head->lines + size,
                        head->end + record.body.size());
}

// A pop reads the last group back from the end and commits lower counts;
// the lines stay in the file until a push writes over them.
std::optional<std::vector<std::string>> DeleteBufferFile::Pop() {
  Session session(folder_, name_);
  if (!session.has_file()) return std::nullopt;
  std::optional<Head> head = session.ReadHead();
  if (!head) {
    if (!session.Replace(StackOfProfile(session.ReadAll()))) return std::nullopt;
    head = session.ReadHead();
  }
  if (!head || head->groups == 0) return std::nullopt;
  const int group = head->groups - 1;
  auto slot = session.ReadSlot(*head, group);
  std::optional<std::vector<std::string>> lines;
  std::string bytes;
  if (slot && slot->first <= head->lines && slot->second >= head->LinesAt() &&
      slot->second <= head->end &&
      session.Read(bytes, slot->second, static_cast<size_t>(head->end - slot->second))) {
    lines = ParseLines(bytes, head->lines - slot->first, slot->first);
  }
  // A damaged group is dropped and nothing is restored.
  if (!lines) {
    session.Commit(*head, group, head->lines, head->end);
    return std::nullopt;
  }
  if (!session.Commit(*head, group, head->lines - slot->first, slot->second)) return std::nullopt;
  return lines;
}

std::pair<int, int> DeleteBufferFile::Counts() {
  Session session(folder_, name_);
  if (!session.has_file()) return {0, 0};
  if (auto head = session.ReadHead()) return {head->groups, head->lines};
  platform::ProfileFileText text(session.ReadAll());
  auto count_of = [&](const std::string& header) {
    auto value = text.Find(SectionName(header), "Count");
    return value ? LeadingInt(*value) : 0;
  };
  return {count_of(GroupHeader()), count_of(LineHeader())};
}

bool DeleteBufferFile::Remove() {
  Session session(folder_, name_);
  return session.has_folder() && session.Unlink();
}

}  // namespace rovo
