/*
 * Turns the bytes of a word file into phrases and back, and does the file access around that.
 * Reading checks the size, loads the bytes and parses them line by line, passing each line that is
 * neither the mark nor blank through PhraseOf. A bad line is noted by number and skipped, so the
 * rest of the file still counts. Writing builds all the bytes first and hands them to the safe
 * writer in one piece.
 */
#include "hintora_word_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/safe_file.h"

namespace hintora {

// Empty text passes; PhraseOf then gives the same empty result as for a refused one.
bool IsCellText(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x5F) return false;
  }
  return true;
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PhraseOf(std::string_view text) {
  if (!IsCellText(text)) return {};
  std::string phrase(TrimBlanks(text));
  if (phrase.size() > kMaxPhraseCells) phrase.resize(kMaxPhraseCells);
  // A cut may leave blanks at the new end.
  phrase.erase(phrase.find_last_not_of(' ') + 1);
  return phrase;
}

WordFileContents ParseWordFile(std::string_view bytes) {
  WordFileContents contents;
  size_t number = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1 && line == kWordFileMark) continue;
    // PhraseOf returns an empty phrase for blank and for damaged lines alike, so blank ones must
    // be passed over here or they would be reported as damage.
    if (line.find_first_not_of(' ') == std::string_view::npos) continue;
    std::string phrase = PhraseOf(line);
    if (phrase.empty()) {
      contents.damaged_lines.push_back(number);
      continue;
    }
    // The trimmed line is measured, not the phrase, which is already cut: 300 cells become 255 and
    // are noted, while 255 cells with blanks around them are not.
    if (TrimBlanks(line).size() > kMaxPhraseCells) contents.shortened_lines.push_back(number);
    contents.phrases.push_back(std::move(phrase));
  }
  return contents;
}

std::string WordFileBytes(const std::vector<std::string>& phrases) {
  std::string bytes(kWordFileMark);
  bytes += "\r\n";
  for (const std::string& phrase : phrases) {
    bytes += phrase;
    bytes += "\r\n";
  }
  return bytes;
}

WordFileRead ReadWordFile(const std::string& path) {
  WordFileRead read;
  struct stat st;
  // Only ENOENT leaves the state at kMissing; other stat failures go on to the read, which reports
  // them.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return read;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<size_t>(st.st_size) > kMaxWordFileBytes) {
    read.state = WordFileState::kTooLarge;
    return read;
  }
  std::string bytes;
  bool too_large = false;  // grown since it was looked at
  if (!platform::ReadFileAtMost(path, kMaxWordFileBytes, bytes, read.error, too_large)) {
    read.state = too_large ? WordFileState::kTooLarge : WordFileState::kUnreadable;
    return read;
  }
  read.state = WordFileState::kRead;
  read.contents = ParseWordFile(bytes);
  return read;
}

bool WriteWordFile(const std::string& path, const std::vector<std::string>& phrases,
                   platform::FileError& error) {
  platform::SafeFileWriter writer;
  // The first step that fails ends the chain, so Commit runs only after a complete write.
  if (!writer.Open(path) || !writer.Write(WordFileBytes(phrases)) || !writer.Commit()) {
    error = writer.error();
    return false;
  }
  return true;
}

}  // namespace hintora
