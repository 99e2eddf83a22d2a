#include "platform/profile_file_text.h"

#include "platform/codec.h"

#include <charconv>
#include <cstdint>
#include <unordered_map>

namespace platform {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::pair<size_t, size_t> TrimmedRange(std::string_view s, size_t begin, size_t end) {
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return {begin, end};
}

char FoldAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A value must stay on its line: anything from the first line break on is dropped.
std::string_view OneLine(std::string_view s) {
  // Without this cut, a value such as "x\r\nb=1" would come back as a separate key b when the file
  // is next read.
  return s.substr(0, s.find_first_of("\r\n"));
}

// A name as ProfileNamesEqual compares it, for hashing.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (size_t i = 0; i < folded.size(); ++i) {
    // A trail byte can have the value of an ASCII letter, so it is stepped over unfolded. This
    // walk must match the one in ProfileNamesEqual, or the many-key methods would match other
    // names than Find and Set do.
    if (IsSjisLeadByte(static_cast<unsigned char>(folded[i])) && i + 1 < folded.size()) {
      ++i;
    } else {
      folded[i] = FoldAscii(folded[i]);
    }
  }
  return folded;
}

}  // namespace

int LeadingInt(std::string_view s) {
  long long value = 0;
  const size_t sign = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  auto [end, ec] = std::from_chars(s.data() + sign, s.data() + s.size(), value);
  if (ec == std::errc::result_out_of_range) return s[0] == '-' ? INT32_MIN : INT32_MAX;
  if (end == s.data() + sign) return 0;
  if (sign && s[0] == '-') value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The bytes 83 41 and 83 61 are different characters, although 41 and 61 alone are "A" and
    // "a", so both bytes of a pair must match exactly.
    if (IsSjisLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
  }
  return true;
}

std::string CleanValue(std::string_view raw) {
  auto [begin, end] = TrimmedRange(raw, 0, raw.size());
  std::string_view v = raw.substr(begin, end - begin);
  // Quotes go after the outer blanks and before the cut, so blanks inside them survive and they do
  // not count towards the limit. A lone quote is too short to be a pair and stays.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v.substr(0, SjisPrefixLength(v, ProfileFileText::kMaxValueBytes)));
}

ProfileFileText::Line ProfileFileText::Parse(std::string text) {
  Line line;
  line.text = std::move(text);
  std::string_view s = line.text;
  auto [begin, end] = TrimmedRange(s, 0, s.size());
  if (begin == end || s[begin] == ';') return line;
  if (s[begin] == '[') {
    size_t close = s.find(']', begin + 1);
    if (close == std::string_view::npos) return line;
    auto [nb, ne] = TrimmedRange(s, begin + 1, close);
    line.kind = Kind::kSection;
    // Positions are stored instead of views because a Line is moved around in the vector, which
    // can move the characters of a short string.
    line.name_begin = nb;
    line.name_length = ne - nb;
    return line;
  }
  // The first equals sign splits the line, so "a=b=c" is key "a" with value "b=c". Its byte lies
  // below the Shift-JIS trail bytes, so it cannot be half of a character.
  size_t equals = s.find('=', begin);
  if (equals == std::string_view::npos) return line;
  auto [kb, ke] = TrimmedRange(s, begin, equals);
  line.kind = Kind::kKey;
  line.name_begin = kb;
  line.name_length = ke - kb;
  line.value_begin = equals + 1;
  return line;
}

ProfileFileText::ProfileFileText(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    lines_.push_back(Parse(std::string(text)));
    // After a last line without a line break this passes the end and stops the loop; a final line
    // break adds no empty line.
    start = end + 1;
  }
}

size_t ProfileFileText::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::kSection && ProfileNamesEqual(Name(lines_[i]), section)) return i;
  }
  return lines_.size();
}

std::optional<std::string> ProfileFileText::Find(std::string_view section,
                                                 std::string_view key) const {
  // When the section is missing, this starts beyond the last line and the loop does not run.
  for (size_t i = FindSection(section) + 1; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::kSection) break;
    if (line.kind == Kind::kKey && ProfileNamesEqual(Name(line), key)) {
      return CleanValue(std::string_view(line.text).substr(line.value_begin));
    }
  }
  return std::nullopt;
}

void ProfileFileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string text = std::string(OneLine(key)) + "=" + std::string(OneLine(value));
  size_t header = FindSection(section);
  if (header == lines_.size()) {
    lines_.push_back(Parse("[" + std::string(OneLine(section)) + "]"));
    lines_.push_back(Parse(std::move(text)));
    return;
  }
  // New keys go right after the section's last key, or after the header if it has none. With the
  // header at 0, keys at 1 and 2 and a blank line at 3, the new key lands at 3 and the blank line
  // stays below it.
  size_t insert_at = header + 1;
  for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::kSection; ++i) {
    if (lines_[i].kind != Kind::kKey) continue;
    if (ProfileNamesEqual(Name(lines_[i]), key)) {
      lines_[i] = Parse(std::move(text));
      return;
    }
    insert_at = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), Parse(std::move(text)));
}

std::vector<std::optional<std::string>> ProfileFileText::FindMany(
    std::string_view section, const std::vector<std::string>& keys) const {
  std::vector<std::optional<std::string>> values(keys.size());
  std::unordered_map<std::string, size_t> wanted;
  // Going backwards lets the lowest index win when two requested names fold alike.
  for (size_t k = keys.size(); k-- > 0;) wanted[FoldedName(keys[k])] = k;
  std::vector<bool> done(keys.size());
  for (size_t i = FindSection(section) + 1; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::kSection) break;
    if (line.kind != Kind::kKey) continue;
    auto it = wanted.find(FoldedName(Name(line)));
    if (it == wanted.end() || done[it->second]) continue;  // the first key of a name counts
    done[it->second] = true;
    values[it->second] = CleanValue(std::string_view(line.text).substr(line.value_begin));
  }
  return values;
}

void ProfileFileText::SetMany(std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& entries) {
  std::unordered_map<std::string, size_t> pending;  // folded key -> entry
  // Here the last entry wins: for a=1 and A=2 the folded name maps to the second.
  for (size_t e = 0; e < entries.size(); ++e) pending[FoldedName(entries[e].first)] = e;
  auto text_of = [&](size_t e) {
    return std::string(OneLine(entries[e].first)) + "=" + std::string(OneLine(entries[e].second));
  };
  size_t header = FindSection(section);
  // The new header takes the index in `header`, so the code below treats it as an existing section
  // without keys.
  if (header == lines_.size()) lines_.push_back(Parse("[" + std::string(OneLine(section)) + "]"));
  size_t insert_at = header + 1;
  for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::kSection; ++i) {
    if (lines_[i].kind != Kind::kKey) continue;
    insert_at = i + 1;
    auto it = pending.find(FoldedName(Name(lines_[i])));
    if (it == pending.end()) continue;
    lines_[i] = Parse(text_of(it->second));
    // Erasing the entry means only the first line of that name is changed, the one Find reads, and
    // that it is not added again below.
    pending.erase(it);
  }
  std::vector<Line> added;
  for (size_t e = 0; e < entries.size(); ++e) {
    auto it = pending.find(FoldedName(entries[e].first));
    if (it == pending.end() || it->second != e) continue;  // set already, or a later twin wins
    added.push_back(Parse(text_of(e)));
  }
  // One insertion keeps the entries in the caller's order and shifts the following lines only
  // once.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at),
                std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

std::string ProfileFileText::Serialize() const {
  std::string out;
  size_t total = 0;
  // The two extra bytes are the CR LF written after each line, so the reserved size is exact.
  for (const Line& line : lines_) total += line.text.size() + 2;
  out.reserve(total);
  for (const Line& line : lines_) {
    out += line.text;
    out += "\r\n";
  }
  return out;
}

}  // namespace platform
