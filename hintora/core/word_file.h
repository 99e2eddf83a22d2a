// The word file "Rovo.wrd": the phrases the input-support list offers, one
// per line, as cell codes. The format is described in hintora/README.md.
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

}  // namespace hintora
