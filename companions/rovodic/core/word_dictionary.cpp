/*
 * Turns the CSV word lists of a folder into a sorted in-memory index and answers lookups from it.
 * Load converts each list from EUC-JP to UTF-8, AddList stores it and cuts it into lines, and
 * IndexLine files each usable line under its written form, reading and spoken form. LookUp
 * searches the index by halves and parses the matching lines again, so the index holds only
 * positions and views into the stored text. Load therefore has to finish before LookUp runs, and
 * the stored text must not move or change afterwards.
 */
#include "companions/rovodic/core/word_dictionary.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "companions/rovodic/core/kana_text.h"
#include "platform/codec.h"

namespace rovodic {
namespace {

// Positions in a CSV line, counted from 0. The field after kPosField is read too, as the second
// half of the part of speech. A line needs at least kFieldCount fields to be used.
constexpr size_t kSurfaceField = 0, kCostField = 3, kPosField = 4, kReadingField = 11,
                 kSpokenField = 12, kFieldCount = 13;

std::string EucJpToUtf8(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  // A two-byte character grows to at most three bytes, so 100 bytes of input get room for 166. The
  // E2BIG branch covers whatever does not fit.
  std::string out(bytes.size() * 3 / 2 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  char* to = out.data();
  size_t out_left = out.size();
  while (in_left > 0) {
    // iconv moves the input and output pointers past what it has converted even when it fails, so
    // the next round goes on from there.
    if (iconv(cd, &in, &in_left, &to, &out_left) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      // Growing the string can move its buffer, so the write position is kept as an offset and the
      // pointer is made anew.
      size_t used = static_cast<size_t>(to - out.data());
      out.resize(out.size() * 2);
      to = out.data() + used;
      out_left = out.size() - used;
    } else {
      // A byte the list should not hold: skip it, keep the rest.
      ++in;
      --in_left;
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
  iconv_close(cd);
  return out;
}

// The fields of a CSV line of the dictionary (no quoting in these lists).
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    // Without a further comma the length is far too large and substr cuts it at the end of the
    // line. "a,,b" gives three fields with an empty middle one, and an empty line gives one empty
    // field.
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::string_view LineAt(const std::string& list, uint32_t offset) {
  std::string_view rest(list);
  rest.remove_prefix(offset);
  return rest.substr(0, rest.find('\n'));
}

std::string Utf8Hiragana(std::string_view katakana) {
  return platform::Utf16ToUtf8(ToHiragana(platform::Utf8ToUtf16(katakana)));
}

}  // namespace

bool WordDictionary::Load(const std::string& folder, std::string& error) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With the error code given, a folder that cannot be opened yields no entries instead of
  // throwing, and the empty index below then reports it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the numbering of the lists the same from run to
  // run.
  std::sort(files.begin(), files.end());
  // The index points into the lists: they must never move.
  lists_.reserve(lists_.size() + files.size());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in) AddList(EucJpToUtf8(bytes.str()));
  }
  std::sort(index_.begin(), index_.end(), [](const Key& a, const Key& b) { return a.key < b.key; });
  if (!index_.empty()) return true;
  error = "辞書が見つかりません: " + folder;
  return false;
}

void WordDictionary::AddList(std::string utf8) {
  lists_.push_back(std::move(utf8));
  // Taken after the push, because the index needs views into the stored string and not into the
  // parameter.
  const std::string& list = lists_.back();
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    IndexLine(static_cast<uint32_t>(start), std::string_view(list).substr(start, end - start));
    start = end + 1;
  }
}

void WordDictionary::IndexLine(uint32_t offset, std::string_view line) {
  std::vector<std::string_view> f = Fields(line);
  // Skipping short lines here is what lets LookUp use the fields by number without checking the
  // size again.
  if (f.size() < kFieldCount) return;
  const auto list = static_cast<uint32_t>(lists_.size() - 1);
  index_.push_back({f[kSurfaceField], list, offset});
  index_.push_back({f[kReadingField], list, offset});
  // An entry has two or three keys. The spoken form is added only when it differs from the
  // reading, so that the same key is not filed twice for it.
  if (f[kSpokenField] != f[kReadingField]) index_.push_back({f[kSpokenField], list, offset});
  ++entries_;
}

std::vector<WordEntry> WordDictionary::LookUp(std::u16string_view text) const {
  std::vector<WordEntry> found;
  std::set<std::pair<std::string, std::string>> seen;
  // Readings are matched in katakana, so hiragana input is tried as typed and then converted.
  // Katakana input gives the same form twice, and the seen set drops the repeats.
  for (const std::u16string& form : {std::u16string(text), ToKatakana(text)}) {
    std::string key = platform::Utf16ToUtf8(form);
    if (key.empty()) continue;
    // Only the key text is compared, so the zeros for list and offset play no part. The order must
    // be the one Load sorted by.
    auto [first, last] = std::equal_range(index_.begin(), index_.end(), Key{key, 0, 0},
                                          [](const Key& a, const Key& b) { return a.key < b.key; });
    for (auto it = first; it != last; ++it) {
      std::vector<std::string_view> f = Fields(LineAt(lists_[it->list], it->offset));
      WordEntry entry;
      entry.surface = f[kSurfaceField];
      entry.part_of_speech = std::string(f[kPosField]) + "," + std::string(f[kPosField + 1]);
      entry.reading = Utf8Hiragana(f[kReadingField]);
      entry.cost = std::atoi(std::string(f[kCostField]).c_str());
      if (seen.insert({entry.surface, entry.part_of_speech}).second) found.push_back(entry);
    }
  }
  // Entries of equal cost stay in the order they were found, with matches of the typed form ahead
  // of those of the katakana form.
  std::stable_sort(found.begin(), found.end(),
                   [](const WordEntry& a, const WordEntry& b) { return a.cost < b.cost; });
  return found;
}

}  // namespace rovodic
