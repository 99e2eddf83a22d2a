#include <array>
#include <cstdint>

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
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& line : book.lines) {
    for (char c : line) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash = (hash ^ '\n') * 1099511628211ull;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string id = "urn:rovo:";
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

}  // namespace

bool WritePef(const PefBook& book, std::string& out, BrfFault& fault) {
  static const std::array<std::array<char, 3>, 64> kPatterns = BuildPatterns();
  const unsigned per_page = book.layout.lines_per_page;
  out.clear();
  out.reserve(128 + book.lines.size() * 16);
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
  if (book.lines.empty()) out += "        <page/>\n";
  for (size_t i = 0; i < book.lines.size(); ++i) {
    if (i % per_page == 0) out += "        <page>\n";
    const std::string& line = book.lines[i];
    out += "          <row>";
    for (size_t c = 0; c < line.size(); ++c) {
      auto cell = static_cast<unsigned char>(line[c]);
      if (cell < 0x20 || cell > 0x5F) {
        out.clear();
        fault = {i / per_page + 1, i % per_page + 1, c + 1,
                 "点字に当たらないバイト " + ByteText(cell)};
        return false;
      }
      out.append(kPatterns[cell - 0x20].data(), 3);
    }
    out += "</row>\n";
    if (i % per_page == per_page - 1 || i + 1 == book.lines.size()) out += "        </page>\n";
  }
  out += "      </section>\n    </volume>\n  </body>\n</pef>\n";
  return true;
}

}  // namespace rovo
