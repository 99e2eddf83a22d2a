/*
 * Connects the transcription to an open document: a whole file replaces the book, pasted text goes
 * into its body at the caret, and the doubts become a one-line summary. Both entry points decode
 * the text first and collect the braille lines in a local list, and they touch the document only
 * once that list is complete. The caller's doubts are likewise replaced only on the way to
 * success.
 */
#include "rovo/core/transcription/document_transcription.h"

#include "platform/safe_file.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/transcription/braille_book.h"

namespace rovo::transcription {

bool TranscribeFileInto(const std::string& path, BrailleDocument& document,
                        platform::MorphemeSource& source, MessageHost& messages,
                        const Progress& progress, std::vector<Doubt>& doubts) {
  std::string text;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, text, error)) {
    messages.ShowError(path + "\n\r" + kUnreadableTextReason);
    return false;
  }
  if (DecodeText(text) == TextEncoding::kUnknown) {
    messages.ShowError(path + "\n\r" + kUnknownEncodingText);
    return false;
  }
  // The lines wait here rather than going straight into the document, because a cancel is known
  // only after TranscribeText returns.
  std::vector<std::string> lines;
  Transcription result = TranscribeText(
      text, source, document.Layout().cells_per_line,
      [&](std::string&& line) { lines.push_back(std::move(line)); }, progress);
  if (result.cancelled) {
    messages.ShowError(kCancelledText);
    return false;
  }
  doubts = std::move(result.doubts);
  FillDocument(std::move(lines), document);
  document.ResetView();
  document.marks().modified = true;
  return true;
}

bool PasteTextAsBraille(std::string text, BrailleDocument& document,
                        platform::MorphemeSource& source, MessageHost& messages,
                        std::vector<Doubt>& doubts) {
  const DocumentLayout layout = document.Layout();
  // No body index means the caret is on a page line, which gets a message. An index past the last
  // body line returns false without one.
  std::optional<size_t> body = BodyOfLine(layout, document.CaretLine());
  if (!body || *body >= document.body().size()) {
    if (body) return false;
    messages.ShowError(kPageLinePasteText);
    return false;
  }
  if (DecodeText(text) == TextEncoding::kUnknown) return false;
  std::vector<std::string> lines;
  Transcription result = TranscribeText(text, source, layout.cells_per_line,
                                        [&](std::string&& line) { lines.push_back(line); });
  if (lines.empty()) return false;
  doubts = std::move(result.doubts);

  const std::string current = document.body()[*body];
  const size_t column = document.CursorColumn();
  // A caret beyond the end of the line is reached with blanks: with "AB" and column 5, before
  // becomes "AB" and three blanks, and after is empty.
  const std::string before = PadTo(current.substr(0, std::min(column, current.size())), column);
  const std::string after = column < current.size() ? current.substr(column) : std::string();
  const size_t indent = lines[0].find_first_not_of(' ');
  const std::string phrase = lines[0].substr(indent == std::string::npos ? 0 : indent);
  // The length is measured after trimming, so trailing blanks do not push a phrase out of the
  // line. With 32 cells, 10 before, 5 of phrase and 17 after still fit; one more cell takes the
  // other branch.
  if (lines.size() == 1 && TrimRight(before + phrase + after).size() <= layout.cells_per_line) {
    document.body().Set(*body, TrimRight(before + phrase + after));
    document.SetCaret(static_cast<unsigned>(column + phrase.size()), document.CursorRow());
  } else {
    size_t at = *body;
    // With nothing but blanks before the caret the first new line takes the place of the old one,
    // so no empty line is left above. From here at stays on the last line written, and each insert
    // goes below it.
    if (IsAllBlank(before)) {
      document.body().Set(at, lines[0]);
    } else {
      document.body().Set(at, TrimRight(before));
      document.body().insert(++at, lines[0]);
    }
    for (size_t i = 1; i < lines.size(); ++i) document.body().insert(++at, lines[i]);
    if (!IsAllBlank(after)) document.body().insert(++at, after);
  }
  document.marks().modified = true;
  document.NormalizePageLines();
  return true;
}

std::string DoubtSummary(const std::vector<Doubt>& doubts, const DocumentLayout& layout) {
  if (doubts.empty()) return {};
  const Doubt& first = doubts.front();
  BookPlace place =
      PlaceOfBodyLine(first.braille_line, layout.lines_per_page, layout.page_line_processing);
  return "点訳で確かめる語: " + std::to_string(doubts.size()) + " (最初は " +
         std::to_string(place.page) + "ページ " + std::to_string(place.line) + "行「" + first.word +
         "」)";
}

}  // namespace rovo::transcription
