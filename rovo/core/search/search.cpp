/*
 * Walks the document line by line from the caret, up or down, and moves the caret and window only
 * on a hit. Lines are read through LineReader under document numbers that include the page lines.
 * String searches compare inside one line at a time, so a string broken across two lines is not
 * found. Heading searches look only at the column of a line's first non-blank cell, which the
 * options judge.
 */
#include "rovo/core/search/search.h"

#include <cstring>

#include "rovo/core/editing/edit_support.h"
#include "rovo/core/search/line_reader.h"

namespace rovo::search {
namespace {

// The result counts from the start of the line, not from `start`: "ab" in "abcab" from 1 gives 3.
// The first test keeps the length subtraction from wrapping.
std::optional<size_t> FindIn(const std::string& line, size_t start, const std::string& s) {
  if (start >= line.size()) return std::nullopt;
  const void* at = memmem(line.data() + start, line.size() - start, s.data(), s.size());
  if (!at) return std::nullopt;
  return static_cast<size_t>(static_cast<const char*>(at) - line.data());
}

// The last position below `start` where s stands whole inside the line.
std::optional<size_t> FindBackIn(const std::string& line, size_t start, const std::string& s) {
  if (s.size() > line.size()) return std::nullopt;
  // For a line of 5 cells and a string of 2 the limit is 4, so p runs 3, 2, 1, 0. The decrement
  // inside the test lets the unsigned p reach 0 and stop.
  for (size_t p = std::min(start, line.size() - s.size() + 1); p-- > 0;) {
    if (line.compare(p, s.size(), s) == 0) return p;
  }
  return std::nullopt;
}

// A page line may read as blanks, even a missing one, but it does not count as an empty line.
bool IsEmptyLineHit(const LineReader& lines, size_t line, const std::string& text) {
  return !lines.IsPageLine(line) && IsAllBlank(text);
}

}  // namespace

bool SearchForward(BrailleDocument& document, const std::string& s, FromCaret from) {
  const LineReader lines(document);
  const size_t first = document.CaretLine();
  const size_t cpl = lines.layout().cells_per_line;
  size_t start = document.CursorColumn();
  if (!s.empty() && from == FromCaret::kAfter) ++start;
  for (size_t i = 0;; ++i) {
    const std::string* line = lines.Line(first + i);
    if (!line) return false;
    std::optional<size_t> column;
    if (!s.empty()) {
      // Only on the caret line can start reach the line width; that line is then passed over and
      // the next is read from its first cell.
      if (start < cpl) column = FindIn(*line, start, s);
      start = 0;
    } else if (i > 0 && IsEmptyLineHit(lines, first + i, *line)) {
      // The caret line itself does not count, so a repeated search moves on from the blank line it
      // found.
      column = line->size();
    }
    if (column) {
      document.SetTopLine(document.GetTopLine() + i);
      document.SetCaret(static_cast<unsigned>(*column), document.CursorRow());
      return true;
    }
  }
}

bool SearchBackward(BrailleDocument& document, const std::string& s) {
  const LineReader lines(document);
  const size_t first = document.CaretLine();
  size_t start = document.CursorColumn();
  for (size_t i = 0; i <= first; ++i) {
    const std::string* line = lines.Line(first - i);
    if (!line) return false;
    std::optional<size_t> column;
    if (!s.empty()) {
      // Hits must start before the caret column. Later lines start from the line width, cut here
      // to the line's length, so they are searched whole.
      column = FindBackIn(*line, std::min(start, line->size()), s);
      start = lines.layout().cells_per_line;
    } else if (i > 0 && IsEmptyLineHit(lines, first - i, *line)) {
      column = line->size();
    }
    if (!column) continue;
    const size_t top = document.GetTopLine();
    if (top < i) {
      document.SetTopLine(0);
      document.SetCaret(static_cast<unsigned>(*column), static_cast<unsigned>(first - i));
    } else {
      document.SetTopLine(top - i);
      document.SetCaret(static_cast<unsigned>(*column), document.CursorRow());
    }
    return true;
  }
  return false;
}

namespace {

enum class Heading { kTitle, kSentence };

// With a title column of 6 and a sentence column of 2, a first cell at 7 is a title, at 2 a
// sentence start, and at 4 neither.
bool IsHeading(const OptionStore& options, Heading kind, size_t first_cell) {
  const long long cell = static_cast<long long>(first_cell);
  return kind == Heading::kTitle ? cell >= options.TitleColumn()
                                 : cell == options.SentenceHeadColumn();
}

std::optional<size_t> FirstCell(const std::string& line) {
  const size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos) return std::nullopt;
  return at;
}

void ShowHeading(BrailleDocument& document, size_t line, size_t column) {
  const unsigned row = document.CursorRow();
  if (line < row) {
    document.SetTopLine(0);
    document.SetCaret(static_cast<unsigned>(column), static_cast<unsigned>(line));
  } else {
    document.SetTopLine(line - row);
    document.SetCaret(static_cast<unsigned>(column), row);
  }
}

bool HeadingForward(BrailleDocument& document, Heading kind) {
  const LineReader lines(document);
  const OptionStore& options = document.options();
  const size_t first = document.CaretLine();
  for (size_t line = first;; ++line) {
    const std::string* text = lines.Line(line);
    if (!text) return false;
    if (line != first && lines.IsPageLine(line)) continue;
    const std::optional<size_t> cell = FirstCell(*text);
    if (!cell || !IsHeading(options, kind, *cell)) continue;
    // On the caret line a heading counts only when it begins right of the caret; otherwise a
    // repeated command would stay on the same heading.
    if (line == first && *cell <= document.CursorColumn()) continue;
    ShowHeading(document, line, *cell);
    return true;
  }
}

bool HeadingBackward(BrailleDocument& document, Heading kind) {
  const LineReader lines(document);
  const OptionStore& options = document.options();
  const size_t first = document.CaretLine();
  for (size_t i = 0; i <= first; ++i) {
    const size_t line = first - i;
    const std::string* text = lines.Line(line);
    // A caret line that does not exist is passed over here, so the walk can still reach the lines
    // above it; SearchBackward gives up in that case.
    if (!text) continue;
    if (i > 0 && lines.IsPageLine(line)) continue;
    const std::optional<size_t> cell = FirstCell(*text);
    if (!cell || !IsHeading(options, kind, *cell)) continue;
    if (i == 0) {
      // Only the cells before the caret count on its own line.
      const size_t caret =
          std::min<size_t>(document.CursorColumn(), text->empty() ? 0 : text->size() - 1);
      // From the middle of a heading line this goes to its first cell; from that cell it goes on
      // to an earlier line. A caret past the line's end counts as standing on its last cell.
      if (*cell >= caret) continue;
    }
    ShowHeading(document, line, *cell);
    return true;
  }
  return false;
}

}  // namespace

bool TitleForward(BrailleDocument& document) {
  return HeadingForward(document, Heading::kTitle);
}
bool TitleBackward(BrailleDocument& document) {
  return HeadingBackward(document, Heading::kTitle);
}
bool SentenceForward(BrailleDocument& document) {
  return HeadingForward(document, Heading::kSentence);
}
bool SentenceBackward(BrailleDocument& document) {
  return HeadingBackward(document, Heading::kSentence);
}

}  // namespace rovo::search
