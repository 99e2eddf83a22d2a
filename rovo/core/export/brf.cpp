/*
 * Turns book lines into BRF bytes and back. Writing checks every line before the first piece goes
 * out; reading splits the bytes at form feeds, then at line ends, and lets BookPages lay out the
 * rows. Both directions stop at the first fault and report its place through BrfFault.
 */
#include "rovo/core/export/brf.h"

#include <algorithm>

#include "rovo/core/export/book_pages.h"

namespace rovo {
namespace {

constexpr char kFormFeed = '\f';

bool IsCell(unsigned char c) {
  return c >= 0x20 && c <= 0x5F;
}

// The cell a BRF byte stands for; 0 when it stands for none.
unsigned char CellOf(unsigned char c) {
  // Cells lie in 0x20 to 0x5F, so 0 is free to mean none.
  if (IsCell(c)) return c;
  // For example 'a' (0x61) becomes 'A' (0x41); 0x7F has no such partner.
  if (c >= 0x60 && c <= 0x7E) return static_cast<unsigned char>(c - 0x20);
  return 0;
}

bool Fail(BrfFault& fault, size_t page, size_t line, size_t column, std::string reason) {
  fault = {page, line, column, std::move(reason)};
  return false;
}

// The next line of text from `at` (CR LF, LF or CR alone ends it); at moves
// past its end. False when no text is left.
bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
  if (at >= text.size()) return false;
  size_t end = text.find_first_of("\r\n", at);
  if (end == std::string_view::npos) end = text.size();
  line = text.substr(at, end - at);
  at = end;
  if (at < text.size() && text[at] == '\r') ++at;
  // Takes the LF of a CR LF or a lone LF, but not a second LF, which ends an empty line of its
  // own.
  if (at < text.size() && text[at] == '\n' && (at == end || text[at - 1] == '\r')) ++at;
  return true;
}

// One page's text (between form feeds) into the book's pages.
bool ReadPage(std::string_view text, size_t page, BookPages& pages, BrfFault& fault) {
  size_t at = 0;
  size_t count = 0;
  std::string_view raw;
  while (NextLine(text, at, raw)) {
    // Counts source lines from 1, in step with the rows BookPages counts, so faults from either
    // name the same line.
    ++count;
    std::string line;
    line.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
      unsigned char cell = CellOf(static_cast<unsigned char>(raw[i]));
      if (cell == 0) {
        return Fail(fault, page, count, i + 1,
                    "点字に当たらないバイト " + ByteText(static_cast<unsigned char>(raw[i])));
      }
      line.push_back(static_cast<char>(cell));
    }
    if (!pages.AddRow(std::move(line), fault)) return false;
  }
  return true;
}

}  // namespace

std::string FaultPlaceText(const BrfFault& fault) {
  // Page 0 means the fault has no place; a line or column of 0 is left out below.
  if (fault.page == 0) return fault.reason;
  std::string place = std::to_string(fault.page) + "ページ";
  if (fault.line > 0) place += " " + std::to_string(fault.line) + "行目";
  if (fault.column > 0) place += " " + std::to_string(fault.column) + "マス目";
  return place + ": " + fault.reason;
}

std::string ByteText(unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  return std::string("0x") + kHex[c >> 4] + kHex[c & 0xF];
}

bool WriteBrf(const std::vector<std::string>& lines, unsigned lines_per_page, std::string& out,
              BrfFault& fault) {
  out.clear();
  return WriteBrf(
      LinesOf(lines), lines_per_page,
      [&](std::string_view piece) {
        out += piece;
        return true;
      },
      fault);
}

bool WriteBrf(const LineSource& lines, unsigned lines_per_page, const ByteSink& sink,
              BrfFault& fault) {
  fault = {};
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    for (size_t c = 0; c < line.size(); ++c) {
      if (!IsCell(static_cast<unsigned char>(line[c]))) {
        return Fail(fault, i / lines_per_page + 1, i % lines_per_page + 1, c + 1,
                    "点字に当たらないバイト " + ByteText(static_cast<unsigned char>(line[c])));
      }
    }
  }
  constexpr size_t kPiece = 1 << 16;
  std::string out;
  out.reserve(kPiece + 1024);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Goes before a page's first line, so no form feed follows the last page.
    if (i > 0 && i % lines_per_page == 0) out.push_back(kFormFeed);
    out += lines[i];
    out += "\r\n";
    if (out.size() >= kPiece) {
      // The buffer is cleared and filled again once the sink returns. A refusal ends the writing,
      // with earlier pieces already handed over.
      if (!sink(out)) return false;
      out.clear();
    }
  }
  // A book without lines succeeds without calling the sink.
  return out.empty() || sink(out);
}

bool ReadBrf(std::string_view bytes, unsigned cells, unsigned lines_per_page,
             std::vector<std::string>& lines, BrfFault& fault, bool wrap) {
  lines.clear();
  BookPages pages(cells, lines_per_page, wrap);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t ff = bytes.find(kFormFeed, start);
    size_t end = ff == std::string_view::npos ? bytes.size() : ff;
    if (!pages.StartPage(fault)) return false;
    if (!ReadPage(bytes.substr(start, end - start), pages.pages(), pages, fault)) return false;
    // Steps over the form feed. One at the very end opens no further page, while two in a row make
    // an empty page between them.
    start = end + 1;
  }
  // Handed over only when the whole text was read; after a fault the caller's lines stay empty.
  lines = std::move(pages.lines());
  return true;
}

unsigned BrfLinesPerPage(std::string_view bytes) {
  // Without a form feed nothing shows where a page ends, so the line count would say nothing about
  // page length.
  if (bytes.find(kFormFeed) == std::string_view::npos) return 0;
  size_t most = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t ff = bytes.find(kFormFeed, start);
    size_t end = ff == std::string_view::npos ? bytes.size() : ff;
    std::string_view text = bytes.substr(start, end - start);
    size_t at = 0;
    size_t count = 0;
    std::string_view line;
    while (NextLine(text, at, line)) ++count;
    // Counts lines as the source has them, before any wrapping, and without checking their bytes.
    most = std::max(most, count);
    start = end + 1;
  }
  return static_cast<unsigned>(std::min<size_t>(most, 0xFFFFFFFFu));
}

}  // namespace rovo
