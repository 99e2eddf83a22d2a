// ShortTextStore: the short texts of the current short-text file, one
// braille value per key of the current type, loaded from and saved to QPN
// and TDF files. One store belongs to each editor window and is shared by
// its two short-text windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rovo/core/common/message_box.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/shorttext/short_text_keys.h"

namespace rovo {

inline constexpr const char* kQpnWorkFile = "__QPN.TMP";
inline constexpr const char* kTdfWorkFile = "__TDF.TMP";

struct ShortTextEntry {
  std::string key;
  std::string value;
};

class ShortTextStore {
 public:
  // File errors are reported through `messages`; the work file lives in
  // `work_folder` (ends in "/").
  ShortTextStore(OptionStore& options, MessageHost& messages, std::string work_folder);

  // Every key of the current type with an empty value.
  void ResetKeys();
  void SetFilePath(const std::string& path) { path_ = path; }
  const std::string& FilePath() const { return path_; }
  // A path with no file behind it is no error: the store starts empty and a
  // later save creates the file.
  void OpenFile(const std::string& path);
  // False after the file-error message.
  bool LoadFile(const std::string& path);
  // The records of a file's bytes; records of unknown keys and a last record
  // without CR LF are dropped.
  void LoadBytes(std::string_view bytes);
  // Puts a complete new file in place of the old one, so a failure part way
  // leaves the previous file whole. False after the file-error message.
  bool SaveFile() { return SaveFile(path_); }
  bool SaveFile(const std::string& path);
  // The bytes SaveFile writes: 73 records in the file order.
  std::string FileBytes() const;

  // Exact comparison; empty when the key is not in the list.
  std::string ValueOf(std::string_view key) const;
  std::optional<ShortTextEntry> EntryAt(size_t index) const;
  // Ignored outside the list; a value longer than the entry width is cut.
  void SetValueAt(size_t index, std::string value);
  size_t size() const { return keys_.size(); }

  void RemoveTempFile();

 private:
  std::string Cut(std::string value) const;

  OptionStore& options_;
  MessageHost& messages_;
  std::string work_folder_;
  std::string path_;
  std::vector<std::string> values_;
  std::vector<std::string> keys_;
};

// The value registered under a kana key typed by the user: a one-character
// key gets its blank, letter case is ignored, and the key set is that of the
// type setting now. Empty when no key matches.
std::string RecallByKey(const ShortTextStore& store, const OptionStore& options, std::string key);

}  // namespace rovo
