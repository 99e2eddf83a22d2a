// The text of a profile file held in memory: "[section]" lines and
// "key=value" lines, read and changed with the rules of Windows profile
// files. Bytes are Shift-JIS; names compare without regard to ASCII case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Leading decimal digits with a sign, as a profile read gives a number: 0
// when there are none, the nearest int when out of range.
int LeadingInt(std::string_view s);

class ProfileFileText {
 public:
  static constexpr size_t kMaxValueBytes = 255;

  ProfileFileText() = default;
  // Any bytes are accepted; lines that are neither a section header nor a
  // key=value pair are kept but never match.
  explicit ProfileFileText(std::string_view bytes);

  // The cleaned value (see CleanValue) of the first `key` in the first
  // `section`, or nothing when either is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // Replaces the key's value, or adds the key at the end of its section,
  // adding the section at the end of the text when needed.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Many keys of one section in one pass over the text (a buffer of a
  // hundred thousand lines is read and written whole, not key by key).
  std::vector<std::optional<std::string>> FindMany(std::string_view section,
                                                   const std::vector<std::string>& keys) const;
  void SetMany(std::string_view section,
               const std::vector<std::pair<std::string, std::string>>& entries);

  std::string Serialize() const;  // CR LF line ends
  bool empty() const { return lines_.empty(); }

 private:
  enum class Kind { kOther, kSection, kKey };
  struct Line {
    std::string text;
    Kind kind = Kind::kOther;
    size_t name_begin = 0, name_length = 0;  // section name or key
    size_t value_begin = 0;                  // kKey only
  };
  static Line Parse(std::string text);
  std::string_view Name(const Line& line) const {
    return std::string_view(line.text).substr(line.name_begin, line.name_length);
  }
  // Index of the section's header line, or lines_.size().
  size_t FindSection(std::string_view section) const;

  std::vector<Line> lines_;
};

// Blanks removed at both ends, then one pair of enclosing double quotes,
// then cut to kMaxValueBytes without splitting a two-byte character.
std::string CleanValue(std::string_view raw);

// Equality of section or key names: ASCII letters without regard to case,
// the trail bytes of two-byte characters compared as they are.
bool ProfileNamesEqual(std::string_view a, std::string_view b);

}  // namespace platform
