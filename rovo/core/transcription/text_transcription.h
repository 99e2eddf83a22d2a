// A whole print text into the lines of a braille book: the text decoded
// (UTF-8, or Shift-JIS when it is not valid UTF-8), every non-empty line a
// paragraph, each paragraph transcribed and laid out in turn so that memory
// follows the size of the text, and the places to look at again reported
// with the body line they land on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morphemes.h"
#include "rovo/core/transcription/braille_layout.h"
#include "rovo/core/transcription/braille_unit.h"

namespace rovo::transcription {

enum class TextEncoding { kUtf8, kShiftJis, kUnknown };

// Makes bytes UTF-8 in place: a UTF-8 byte-order mark dropped, Shift-JIS
// converted, NUL bytes turned into blanks. kUnknown (bytes unchanged) when
// the bytes are neither.
TextEncoding DecodeText(std::string& bytes);
inline constexpr const char* kUnknownEncodingText =
    "文字コードが UTF-8 でも Shift-JIS でもないテキストです。";

bool IsValidUtf8(std::string_view bytes);

// Called between paragraphs with the bytes done so far and the whole
// size; false cancels.
using Progress = std::function<bool(size_t done, size_t total)>;

struct Transcription {
  std::vector<Doubt> doubts;
  size_t lines = 0;  // body lines given out
  bool cancelled = false;
};

// utf8 must be valid UTF-8 (DecodeText's result).
Transcription TranscribeText(std::string_view utf8, platform::MorphemeSource& source,
                             unsigned cells_per_line, const LineBreaker::LineOut& line,
                             const Progress& progress = {});

// The report: "行 12: 辞書にない語: 〇〇 (点字 3ページ 4行)" one a line.
std::string DoubtReport(const std::vector<Doubt>& doubts, unsigned lines_per_page, bool page_lines);

// Where a body line lies in a book: page and line counted from 1, the page
// line counted as line 1 of its page when page lines are kept.
struct BookPlace {
  size_t page;
  size_t line;
};
BookPlace PlaceOfBodyLine(size_t body_line, unsigned lines_per_page, bool page_lines);

}  // namespace rovo::transcription
