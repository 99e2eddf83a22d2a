/*
 * Turns raw text bytes into braille lines and a report of doubtful places. DecodeText has to run
 * first, since TranscribeText expects valid UTF-8. Each non-blank line then passes through the
 * transcriber as units and through the line breaker, and its doubts receive the body line they
 * fall on. DoubtReport turns those body lines into page and line numbers through PlaceOfBodyLine.
 */
#include "rovo/core/transcription/text_transcription.h"

#include "platform/codec.h"
#include "rovo/core/transcription/paragraph_transcriber.h"
#include "rovo/core/transcription/sentence_pieces.h"

namespace rovo::transcription {

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t length = Utf8Length(b);
    // ASCII was handled above, so a length of 1 means a byte that cannot lead a sequence; the size
    // test keeps the inner loop within the string.
    if (length == 1 || i + length > s.size()) return false;
    // The mask drops the length marker: for the three-byte lead 0xE3, 0x7F >> 3 is 0x0F and leaves
    // 3.
    uint32_t cp = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

TextEncoding DecodeText(std::string& bytes) {
  TextEncoding encoding = TextEncoding::kUtf8;
  if (!IsValidUtf8(bytes)) {
    std::string converted = platform::SjisToUtf8(bytes);
    // Neither encoding: the converter put replacement characters in.
    if (converted.find("\xEF\xBF\xBD") != std::string::npos) return TextEncoding::kUnknown;
    bytes = std::move(converted);
    encoding = TextEncoding::kShiftJis;
  }
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  for (char& c : bytes) {
    if (c == '\0') c = ' ';
  }
  return encoding;
}

Transcription TranscribeText(std::string_view utf8, platform::MorphemeSource& source,
                             unsigned cells_per_line, const LineBreaker::LineOut& line,
                             const Progress& progress) {
  Transcription result;
  ParagraphTranscriber transcriber(source);
  LineBreaker breaker(cells_per_line, line);
  std::vector<BrailleUnit> units;
  std::vector<size_t> unit_lines;
  size_t text_line = 0;
  size_t start = 0;
  while (start < utf8.size()) {
    if (progress && !progress(start, utf8.size())) {
      result.cancelled = true;
      break;
    }
    size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view paragraph = utf8.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines are skipped, so reported numbers match the source text.
    ++text_line;
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (paragraph.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // Doubts pile up across paragraphs; this mark limits the loop below to the new ones, whose
    // unit numbers are looked up in unit_lines after this paragraph's layout.
    const size_t first_doubt = result.doubts.size();
    transcriber.Transcribe(paragraph, text_line, units, result.doubts);
    breaker.Paragraph(units, &unit_lines);
    for (size_t d = first_doubt; d < result.doubts.size(); ++d) {
      Doubt& doubt = result.doubts[d];
      doubt.braille_line =
          doubt.unit < unit_lines.size() ? unit_lines[doubt.unit] : breaker.lines();
    }
  }
  if (progress && !result.cancelled) progress(utf8.size(), utf8.size());
  result.lines = breaker.lines();
  return result;
}

BookPlace PlaceOfBodyLine(size_t body_line, unsigned lines_per_page, bool page_lines) {
  const size_t per_page = page_lines ? lines_per_page - 1 : lines_per_page;
  const size_t page = body_line / per_page;
  const size_t line = body_line % per_page + (page_lines ? 2 : 1);
  return {page + 1, line};
}

std::string DoubtReport(const std::vector<Doubt>& doubts, unsigned lines_per_page,
                        bool page_lines) {
  std::string report;
  for (const Doubt& doubt : doubts) {
    BookPlace place = PlaceOfBodyLine(doubt.braille_line, lines_per_page, page_lines);
    report += "行 " + std::to_string(doubt.text_line) + ": " + DoubtKindText(doubt.kind) + ": " +
              doubt.word + " (点字 " + std::to_string(place.page) + "ページ " +
              std::to_string(place.line) + "行)\n";
  }
  return report;
}

}  // namespace rovo::transcription
