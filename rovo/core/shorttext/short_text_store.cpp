/*
 * Keeps the short texts in two parallel vectors, keys_ and values_, and converts them to and from
 * file bytes. ResetKeys rebuilds both from the type setting, and loading starts with it, so the
 * key set follows the setting and not the file. Until the first reset or load the lists are empty
 * and lookups find nothing. Saving walks the fixed file order instead of keys_.
 */
#include "rovo/core/shorttext/short_text_store.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"

namespace rovo {
namespace {

// An old file may name the long-vowel key with an ASCII hyphen.
constexpr std::string_view kHyphenKey = "- ";
// The half-width long-vowel mark followed by its blank.
constexpr std::string_view kLongVowelKey = "\xB0 ";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

ShortTextStore::ShortTextStore(OptionStore& options, MessageHost& messages, std::string work_folder)
    : options_(options), messages_(messages), work_folder_(std::move(work_folder)) {}

void ShortTextStore::ResetKeys() {
  keys_ = ShortTextKeys(options_.ShortTextFileType());
  // Both vectors must keep the same length, since an index found in one is used in the other.
  values_.assign(keys_.size(), std::string());
}

void ShortTextStore::OpenFile(const std::string& path) {
  // Set even when the file is missing, so that a later save creates it there.
  path_ = path;
  std::error_code ignored;
  if (path.empty() || !std::filesystem::exists(path, ignored)) {
    ResetKeys();
    return;
  }
  LoadFile(path);
}

bool ShortTextStore::LoadFile(const std::string& path) {
  std::string bytes;
  platform::FileError error;
  // A failed read returns before LoadBytes, so keys and values stay as they were.
  if (!platform::ReadWholeFile(path, bytes, error)) {
    ReportFileError(messages_, path, error);
    return false;
  }
  LoadBytes(bytes);
  return true;
}

void ShortTextStore::LoadBytes(std::string_view bytes) {
  ResetKeys();
  if (bytes.size() < 2) return;
  std::string key(bytes.substr(0, 2));
  std::string value;
  // For "- ab" with CR LF, the value collects "ab", CR is skipped and LF stores it under the
  // long-vowel key. The next two bytes are then taken as the following key, and the index moves
  // past them.
  for (size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\n') {
      // A line of the document never holds NUL either.
      if (c != '\r' && c != '\0') value += c;
      continue;
    }
    const std::string_view wanted = key == kHyphenKey ? kLongVowelKey : std::string_view(key);
    auto it = std::find(keys_.begin(), keys_.end(), wanted);
    if (it != keys_.end()) values_[static_cast<size_t>(it - keys_.begin())] = Cut(value);
    value.clear();
    key.clear();
    if (i + 2 < bytes.size()) {
      key = bytes.substr(i + 1, 2);
      i += 2;
    } else {
      break;
    }
  }
}

std::string ShortTextStore::FileBytes() const {
  std::string bytes;
  for (const std::string& key : ShortTextFileOrder()) {
    bytes += key;
    // With the TDF type the voiced keys are not in keys_, so their records hold the key and CR LF
    // alone.
    bytes += ValueOf(key);
    bytes += "\r\n";
  }
  return bytes;
}

bool ShortTextStore::SaveFile(const std::string& path) {
  platform::SafeFileWriter writer;
  // Commit is reached only when opening and writing succeeded.
  if (!writer.Open(path) || !writer.Write(FileBytes()) || !writer.Commit()) {
    ReportFileError(messages_, path, writer.error());
    return false;
  }
  return true;
}

std::string ShortTextStore::ValueOf(std::string_view key) const {
  auto it = std::find(keys_.begin(), keys_.end(), key);
  return it == keys_.end() ? std::string() : values_[static_cast<size_t>(it - keys_.begin())];
}

std::optional<ShortTextEntry> ShortTextStore::EntryAt(size_t index) const {
  if (index >= keys_.size()) return std::nullopt;
  return ShortTextEntry{keys_[index], values_[index]};
}

void ShortTextStore::SetValueAt(size_t index, std::string value) {
  if (index < values_.size()) values_[index] = Cut(std::move(value));
}

void ShortTextStore::RemoveTempFile() {
  const char* name =
      options_.ShortTextFileType() == kShortTextTypeQpn ? kQpnWorkFile : kTdfWorkFile;
  // A work file that does not exist is no error, so the result is dropped.
  std::error_code ignored;
  std::filesystem::remove(work_folder_ + name, ignored);
}

std::string ShortTextStore::Cut(std::string value) const {
  // A width of zero or less means no limit.
  const int width = options_.EntryWidth();
  if (width > 0 && value.size() > static_cast<size_t>(width))
    value.resize(static_cast<size_t>(width));
  return value;
}

std::string RecallByKey(const ShortTextStore& store, const OptionStore& options, std::string key) {
  if (key.size() == 1) key += ' ';
  const std::vector<std::string>& keys = ShortTextKeys(options.ShortTextFileType());
  for (const std::string& candidate : keys) {
    if (!SameIgnoringCase(candidate, key)) continue;
    // The store's list may be of the other type until its next load.
    const size_t index = static_cast<size_t>(&candidate - keys.data());
    std::optional<ShortTextEntry> entry = store.EntryAt(index);
    // A store still holding 48 entries has none at index 48 or above, which gives an empty text.
    return entry ? entry->value : std::string();
  }
  return {};
}

}  // namespace rovo
