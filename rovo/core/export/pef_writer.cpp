/*
 * Builds the whole PEF document in one string: the head with its Dublin Core fields, then one
 * volume with one section of pages. WritePef adds the fixed markup and the metadata and leaves the
 * rows to AppendRows, which turns cell codes into UTF-8 through a table built once. Catalog text
 * is converted from Shift-JIS on the way, and a field that is empty gets no element. A byte that
 * is no cell makes the call fail and leaves the output empty.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/codec.h"
#include "rovo/core/catalog/catalog_text.h"
#include "rovo/core/common/markup_text.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/screen/display_list.h"

namespace rovo {
namespace {

// Cell 0x20 + i as the UTF-8 bytes of its braille pattern (U+2800 + dots).
std::array<std::array<char, 3>, 64> BuildPatterns() {
  std::array<std::array<char, 3>, 64> table{};
  for (unsigned i = 0; i < 64; ++i) {
    // These codes lie in the three-byte range of UTF-8: dots value 1 gives U+2801, written E2 A0
    // 81.
    unsigned code = 0x2800 + screen::DotsOfCell(static_cast<unsigned char>(0x20 + i));
    table[i] = {static_cast<char>(0xE0 | (code >> 12)),
                static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                static_cast<char>(0x80 | (code & 0x3F))};
  }
  return table;
}

// The catalog's book code, or a name made from the cells: PEF needs one.
std::string Identifier(const PefBook& book) {
  std::string code = TrimCatalogField(book.catalog.fields[CatalogRecord::kBookCode]);
  if (!code.empty()) return platform::SjisToUtf8(code);
  uint64_t hash = 0;
  for (const std::string& line : book.lines) {
    // The multiplication after each line makes the order of lines count. The same cells give the
    // same name within one standard library, but std::hash promises no equal values between
    // libraries.
    hash = (hash ^ std::hash<std::string_view>{}(line)) * 1099511628211ull;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string id = "urn:rovo:";
  // Sixteen hex digits, highest first, with leading zeros kept.
  for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(hash >> shift) & 0xF];
  return id;
}

void AppendMeta(std::string& out, const char* name, std::string_view utf8) {
  if (utf8.empty()) return;
  out += "      <dc:";
  out += name;
  out += '>';
  AppendMarkupText(out, utf8);
  out += "</dc:";
  out += name;
  out += ">\n";
}

// The pages of rows, written into a buffer sized once: a book is mostly
// these bytes.
bool AppendRows(const std::vector<std::string>& lines, unsigned per_page, std::string& out,
                BrfFault& fault) {
  static const std::array<std::array<char, 3>, 64> kPatterns = BuildPatterns();
  static constexpr std::string_view kRow = "<row>", kRowEnd = "</row>\n";
  static constexpr std::string_view kPage = "<page>\n", kPageEnd = "</page>\n";
  // The division rounds up: 51 lines at 25 to a page make 3 pages. per_page must not be 0.
  size_t size = (lines.size() + per_page - 1) / per_page * (kPage.size() + kPageEnd.size());
  for (const std::string& line : lines) size += kRow.size() + 3 * line.size() + kRowEnd.size();
  const size_t start = out.size();
  // The size has to match exactly what the loop writes, because put and the pattern copy go
  // through a bare pointer without a bounds check. One line of two cells takes 7 + 5 + 6 + 7 + 8 =
  // 33 bytes.
  out.resize(start + size);
  char* p = out.data() + start;
  auto put = [&p](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i % per_page == 0) put(kPage);
    const std::string& line = lines[i];
    put(kRow);
    for (size_t c = 0; c < line.size(); ++c) {
      auto cell = static_cast<unsigned char>(line[c]);
      if (cell < 0x20 || cell > 0x5F) {
        // This drops the head written by WritePef as well, so no half document is left.
        out.clear();
        // Places count from 1: index 51 at 25 lines to a page is page 3, row 2.
        fault = {i / per_page + 1, i % per_page + 1, c + 1,
                 "点字に当たらないバイト " + ByteText(cell)};
        return false;
      }
      const std::array<char, 3>& pattern = kPatterns[cell - 0x20];
      p[0] = pattern[0];
      p[1] = pattern[1];
      p[2] = pattern[2];
      p += 3;
    }
    put(kRowEnd);
    // The second test closes a last page that is not full.
    if (i % per_page == per_page - 1 || i + 1 == lines.size()) put(kPageEnd);
  }
  return true;
}

}  // namespace

bool WritePef(const PefBook& book, std::string& out, BrfFault& fault) {
  const unsigned per_page = book.layout.lines_per_page;
  out.clear();
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pef version=\"2008-1\" xmlns=\"";
  out += kPefNamespace;
  out += "\">\n  <head>\n    <meta xmlns:dc=\"";
  out += kDublinCoreNamespace;
  out += "\">\n      <dc:format>application/x-pef+xml</dc:format>\n";
  AppendMeta(out, "identifier", Identifier(book));
  auto field = [&](CatalogRecord::Field f) {
    return platform::SjisToUtf8(TrimCatalogField(book.catalog.fields[f]));
  };
  AppendMeta(out, "title", field(CatalogRecord::kTitle));
  AppendMeta(out, "creator", field(CatalogRecord::kAuthor));
  AppendMeta(out, "publisher", field(CatalogRecord::kPublisher));
  AppendMeta(out, "date", field(CatalogRecord::kDateOfIssue));
  AppendMeta(out, "description", field(CatalogRecord::kRemarks));
  AppendMeta(out, "language", "ja");
  out += "    </meta>\n  </head>\n  <body>\n    <volume cols=\"" +
         std::to_string(book.layout.cells_per_line) + "\" rows=\"" + std::to_string(per_page) +
         "\" rowgap=\"0\" duplex=\"false\">\n      <section>\n";
  // A section holds at least one page, so an empty book has one empty page.
  if (book.lines.empty()) out += "<page/>\n";
  // An empty book adds nothing here: the size is 0 and the loop doesn't run.
  if (!AppendRows(book.lines, per_page, out, fault)) return false;
  out += "      </section>\n    </volume>\n  </body>\n</pef>\n";
  return true;
}

}  // namespace rovo
