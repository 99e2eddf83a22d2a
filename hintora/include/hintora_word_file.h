// The word file "Rovo.wrd", shared by the input-support library, which
// offers its phrases, and the editor's phrase window, which edits them: the
// phrases as cell codes, one per line, read and written through the safe
// writer, and kept sorted by their bytes without duplicates as written files
// list them. The format is described in hintora/README.md. A static library
// (hintora_word_file) beside the library's C interface hintora.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

namespace hintora {

inline constexpr size_t kMaxPhraseCells = 255;
// The first line of every word file we write; it holds small letters, which
// are no cell codes, so it can never be taken for a phrase.
inline constexpr std::string_view kWordFileMark = "rovo-wrd 1";
// Beyond this a file is not a word file (100,000 long phrases fit well within it).
inline constexpr size_t kMaxWordFileBytes = 64u << 20;

struct WordFileContents {
  std::vector<std::string> phrases;     // in file order, as read
  std::vector<size_t> damaged_lines;    // 1-based numbers of lines left out
  std::vector<size_t> shortened_lines;  // lines cut to kMaxPhraseCells
};

// The phrase a line or a text stands for: blanks at both ends removed, cut to
// kMaxPhraseCells; empty when nothing is left or a byte is not a cell code.
std::string PhraseOf(std::string_view text);
bool IsCellText(std::string_view text);

WordFileContents ParseWordFile(std::string_view bytes);
// The mark and the phrases, each line ended by CR LF.
std::string WordFileBytes(const std::vector<std::string>& phrases);

enum class WordFileState { kRead, kMissing, kUnreadable, kTooLarge };
struct WordFileRead {
  WordFileState state = WordFileState::kMissing;
  platform::FileError error{platform::kNone, 0};
  WordFileContents contents;
};
// A missing file is an empty list, not a fault.
WordFileRead ReadWordFile(const std::string& path);
// Through the safe writer: a failure leaves the old file whole.
bool WriteWordFile(const std::string& path, const std::vector<std::string>& phrases,
                   platform::FileError& error);

// PhraseIndex: phrases kept sorted by their bytes, without duplicates, so
// that the phrases starting with a prefix are one run found by two binary
// searches, however many phrases there are.
class PhraseIndex {
 public:
  PhraseIndex() = default;
  explicit PhraseIndex(std::vector<std::string> phrases);

  struct Range {
    size_t first = 0;
    size_t last = 0;  // one past the end
    size_t size() const { return last - first; }
  };
  // The run of phrases that start with the prefix (all of them for "").
  Range Matching(std::string_view prefix) const;

  // False when the phrase was there already (Add) or was not (Remove).
  bool Add(const std::string& phrase);
  bool Remove(std::string_view phrase);
  bool Contains(std::string_view phrase) const;

  size_t size() const { return phrases_.size(); }
  const std::string& operator[](size_t i) const { return phrases_[i]; }
  const std::vector<std::string>& phrases() const { return phrases_; }

 private:
  std::vector<std::string> phrases_;
};

}  // namespace hintora
