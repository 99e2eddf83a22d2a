/*
 * Turns book lines into BRF bytes and back. Both directions stop at the first offending place and
 * report it through Fail. Reading splits the bytes at form feeds and hands each stretch to
 * ReadPage, which appends checked lines to one shared list; ReadBrf pads that list to a whole
 * number of pages before the next page is read, so a line's index still tells its page.
 */
#include "rovo/core/export/brf.h"

#include <algorithm>

namespace rovo {
namespace {

constexpr char kFormFeed = '\f';

bool IsCell(unsigned char c) {
  return c >= 0x20 && c <= 0x5F;
}

// The cell a BRF byte stands for; 0 when it stands for none.
unsigned char CellOf(unsigned char c) {
  if (IsCell(c)) return c;
  // These bytes lie 0x20 above their cells: 'a' (0x61) becomes 'A' (0x41). 0x7F is left out and
  // gives 0, which cannot be mistaken for a cell because cells begin at 0x20.
  if (c >= 0x60 && c <= 0x7E) return static_cast<unsigned char>(c - 0x20);
  return 0;
}

std::string ByteText(unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  return std::string("0x") + kHex[c >> 4] + kHex[c & 0xF];
}

// Returns false so that a caller can record the place and leave in one statement.
bool Fail(BrfFault& fault, size_t page, size_t line, size_t column, std::string reason) {
  fault = {page, line, column, std::move(reason)};
  return false;
}

// One page's text (between form feeds) into lines.
bool ReadPage(std::string_view text, size_t page, unsigned cells, unsigned lines_per_page,
              std::vector<std::string>& lines, BrfFault& fault) {
  size_t count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::string_view raw = text.substr(start, end - start);
    // Steps over the LF. After a last line without one this lands past the end and stops the loop;
    // text ending in LF gives no extra empty line.
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ++count;
    if (count > lines_per_page) {
      return Fail(fault, page, count, 0,
                  "1ページの行数 " + std::to_string(lines_per_page) + " を超えています");
    }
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
    // Tested after the bytes, so a bad byte in an overlong line is reported first. The column is
    // that of the first cell too many: 5 for a width of 4.
    if (line.size() > cells) {
      return Fail(fault, page, count, cells + 1,
                  "1行のマス数 " + std::to_string(cells) + " を超えています（" +
                      std::to_string(line.size()) + "マス）");
    }
    lines.push_back(std::move(line));
  }
  return true;
}

}  // namespace

bool WriteBrf(const std::vector<std::string>& lines, unsigned lines_per_page, std::string& out,
              BrfFault& fault) {
  out.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    for (size_t c = 0; c < line.size(); ++c) {
      if (!IsCell(static_cast<unsigned char>(line[c]))) {
        return Fail(fault, i / lines_per_page + 1, i % lines_per_page + 1, c + 1,
                    "点字に当たらないバイト " + ByteText(static_cast<unsigned char>(line[c])));
      }
    }
    // Written before a page's first line rather than after its last, so a full last page gets no
    // closing form feed. With 3 lines to a page it precedes i = 3, 6 and so on.
    if (i > 0 && i % lines_per_page == 0) out.push_back(kFormFeed);
    out += line;
    out += "\r\n";
  }
  return true;
}

bool ReadBrf(std::string_view bytes, unsigned cells, unsigned lines_per_page,
             std::vector<std::string>& lines, BrfFault& fault) {
  lines.clear();
  size_t page = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t ff = bytes.find(kFormFeed, start);
    size_t end = ff == std::string_view::npos ? bytes.size() : ff;
    std::string_view text = bytes.substr(start, end - start);
    start = end + 1;
    // The page before this one is complete: fill it up when it ended early,
    // with the editor's empty line (one blank where a line holds one cell).
    if (page > 0) lines.resize(page * lines_per_page, std::string(std::min(cells, 2u), ' '));
    ++page;
    // On failure, lines keeps what was read before the fault.
    if (!ReadPage(text, page, cells, lines_per_page, lines, fault)) return false;
  }
  return true;
}

}  // namespace rovo
