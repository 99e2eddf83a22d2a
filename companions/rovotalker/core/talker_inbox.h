// The talker's side of the text messages: characters arrive one message
// each and are put back together into the text to speak.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talker {

class TalkerInbox {
 public:
  // One 0x414 message; the whole text (Shift-JIS) once its last character
  // has come. A first character drops an unfinished text.
  std::optional<std::string> Take(uint64_t wparam, int64_t lparam);
  void Clear() { collecting_.clear(); }

 private:
  std::string collecting_;
  bool open_ = false;
};

// The text in a form a speech engine reads well (UTF-8): the cell glyphs
// of the editor's braille display become their dot numbers, and the
// blank-cell sign "□" the words for a blank cell.
std::string SpeakableText(const std::string& sjis);

// Words per minute for espeak-ng at speed 1..9 (5: its usual 175).
int WordsPerMinute(int speed);

}  // namespace talker
