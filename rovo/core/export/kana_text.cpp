/*
 * Writes a page range of a book as Shift-JIS. StartOf turns the first page into positions in the
 * body and page-line lists; WriteKanaText then walks both, taking a page line at the top of each
 * page when asked. Each line is shaped, translated and encoded by one LineWriter into a buffer
 * that goes to the sink in large pieces. The range must be checked before the walk starts.
 */
#include "rovo/core/export/kana_text.h"

#include <algorithm>
#include <string>

#include "rovo/core/export/sjis_encoder.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {
namespace {

constexpr size_t kFlushSize = 1 << 16;

// Where the range starts in the two lists, and how many lines a page gives.
struct Walk {
  size_t body = 0;
  size_t page_line = 0;
  size_t page_length = 0;
  bool page_lines = false;  // the page line opens every page written
};

Walk StartOf(const BookLines& book, const KanaExportRecord& record, size_t from) {
  const DocumentLayout& layout = book.layout;
  size_t per_page = layout.lines_per_page;
  Walk walk;
  if (layout.page_line_processing) {
    walk.body = (from - 1) * (per_page - 1);
    walk.page_lines = record.page_lines;
    walk.page_line = from - 1;
    walk.page_length = record.page_lines ? per_page : per_page - 1;
  } else {
    walk.body = (from - 1) * per_page;
    walk.page_length = per_page;
  }
  return walk;
}

// One line's text before translation: trimmed or padded to the width.
void ShapeCells(std::string& cells, const KanaExportRecord& record, size_t width) {
  // Trimming turns "AB  " into "AB" and a blank line into an empty one, or into two blanks if the
  // record asks. Without it short lines are padded, and longer ones are left alone.
  if (record.trim) {
    size_t end = cells.find_last_not_of(' ');
    cells.resize(end == std::string::npos ? 0 : end + 1);
    if (cells.empty() && record.empty_as_two_blanks) cells = "  ";
  } else if (cells.size() < width) {
    cells.resize(width, ' ');
  }
}

class LineWriter {
 public:
  LineWriter(const KanaExportRecord& record, KanaTranslator& translator)
      : record_(record), translator_(translator) {
    // The blank text and the long vowel are replaced as the text is encoded.
    if (record.dictionary_form || record.blank_as_square) encoder_.Substitute(u'　', u'□');
    if (record.long_vowel_as_u) encoder_.Substitute(u'ー', u'う');
  }

  void Write(const std::string& cells, size_t k, std::string& out) {
    text_.clear();
    Translate(cells);
    // The number goes straight into the output, so its blanks escape the square substitution. It
    // shows two digits of k + 1: k = 0 gives 01, k = 99 gives 00.
    if (record_.line_numbers) {
      out.push_back(static_cast<char>('0' + (k + 1) / 10 % 10));
      out.push_back(static_cast<char>('0' + (k + 1) % 10));
      out.append("  ");
    }
    encoder_.Append(text_, out);
    if (!record_.no_line_breaks) out.append("\r\n");
  }

 private:
  void Translate(const std::string& cells) {
    if (record_.dictionary_form || (record_.voicing_form != 0 && record_.voicing_form != 1)) {
      translator_.Translate(cells, text_, TranslationForm::kReading);
    } else {
      translator_.TranslateScreen(cells, text_, record_.voicing_form == 1);
    }
  }

  const KanaExportRecord& record_;
  KanaTranslator& translator_;
  std::u16string text_;
  SjisEncoder encoder_;
};

}  // namespace

size_t BookLines::PageCount() const {
  size_t lines = body.size() + (layout.page_line_processing ? page_lines.size() : 0);
  // Rounds up, so a partly filled last page counts: 46 lines at 22 per page make 3 pages.
  return (lines + layout.lines_per_page - 1) / layout.lines_per_page;
}

KanaTextOutcome WriteKanaText(const BookLines& book, const KanaExportRecord& record,
                              KanaTranslator& translator, const ByteSink& sink) {
  size_t from = static_cast<size_t>(std::max(record.from_page, 1));
  // A last page below 1 becomes 0, which is less than any first page and so counts as outside the
  // book. This also keeps a negative number from turning into a huge size_t.
  size_t to = record.to_page < 1 ? 0 : static_cast<size_t>(record.to_page);
  if (record.all_pages) {
    from = 1;
    to = book.PageCount();
  }
  Walk walk = StartOf(book, record, from);
  // An empty book has 0 pages and ends here too, even with all_pages set.
  bool outside =
      from > book.PageCount() || (walk.page_lines && walk.page_line >= book.page_lines.size());
  if (outside || to < from) return KanaTextOutcome::kOutsideBook;

  translator.ResetState();
  LineWriter writer(record, translator);
  std::string out;
  out.reserve(kFlushSize + 1024);
  std::string cells;
  size_t width = book.layout.cells_per_line;
  size_t k = 0;
  // The page advances only after page_length lines. A range reaching beyond the book ends at a
  // break when a list runs out, and still counts as written.
  for (size_t page = from; page <= to;) {
    if (walk.page_lines && k == 0) {
      if (walk.page_line >= book.page_lines.size()) break;
      cells = book.page_lines[walk.page_line++];
    } else {
      if (walk.body >= book.body.size()) break;
      cells = book.body[walk.body++];
    }
    ShapeCells(cells, record, width);
    writer.Write(cells, k, out);
    // Checked between lines, so a piece never splits a line; the remainder goes out after the
    // loop.
    if (out.size() >= kFlushSize) {
      if (!sink(out)) return KanaTextOutcome::kWriteFailed;
      out.clear();
    }
    if (++k == walk.page_length) {
      k = 0;
      ++page;
    }
  }
  if (!out.empty() && !sink(out)) return KanaTextOutcome::kWriteFailed;
  return KanaTextOutcome::kWritten;
}

}  // namespace rovo
