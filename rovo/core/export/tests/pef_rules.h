// The rules of the PEF 1.0 schema a book's file must keep, checked on the
// parsed file: the pef root in the PEF namespace with version 2008-1, a head
// whose meta holds dc:format "application/x-pef+xml" and a non-empty
// dc:identifier, a body of volumes with cols, rows, rowgap and duplex, each
// of sections of pages of rows, every row only braille patterns and no
// longer than cols, no page longer than rows. The first broken rule, or "".
#pragma once

#include <expat.h>

#include <string>
#include <vector>

namespace rovo::testing {

// Walks a PEF text once with Expat and notes a broken rule in `broken`, while collecting rows,
// title and language for the tests to compare. Start checks where an element stands and opens its
// counters or lists, Text fills the open row, and End checks what is known only once an element is
// complete. The three are static because Expat is a C library; each gets the object back through
// the user data. Check then looks for what never appeared. Counts and pages add up over calls, so
// the tests give each file a new object.
class PefRules {
 public:
  std::string Check(const std::string& xml) {
    PefRules& rules = *this;
    // With '|' as separator a name arrives as namespace|local, which is why kPef and kDc end in
    // '|'. The prefix chosen in the file plays no part, and attributes without a prefix arrive
    // bare.
    XML_Parser p = XML_ParserCreateNS("UTF-8", '|');
    XML_SetUserData(p, &rules);
    XML_SetElementHandler(p, &Start, &End);
    XML_SetCharacterDataHandler(p, &Text);
    // The last argument 1 marks the text as complete, so an element left open is an error too. A
    // rule already noted is kept over the parser's message.
    if (XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_OK &&
        rules.broken.empty()) {
      rules.broken = std::string("not XML: ") + XML_ErrorString(XML_GetErrorCode(p));
    }
    XML_ParserFree(p);
    // These wait until parsing has ended, since an absent element calls no handler.
    if (rules.broken.empty() && rules.format != "application/x-pef+xml") {
      rules.broken = "dc:format is not application/x-pef+xml";
    }
    if (rules.broken.empty() && rules.identifier.empty()) rules.broken = "no dc:identifier";
    if (rules.broken.empty() && rules.volumes == 0) rules.broken = "no volume";
    return rules.broken;
  }

  // The rows of every page, as UTF-8, of the last checked file.
  std::vector<std::vector<std::string>> pages;
  std::string title, language;

 private:
  static constexpr const char* kPef = "http://www.daisy.org/ns/2008/pef|";
  static constexpr const char* kDc = "http://purl.org/dc/elements/1.1/|";

  static std::string Attr(const XML_Char** atts, const std::string& name) {
    // Expat passes names and values by turns, closed by a null. An absent attribute and an empty
    // one both give "", so cols="" counts as lacking.
    for (int i = 0; atts[i]; i += 2)
      if (name == atts[i]) return atts[i + 1];
    return "";
  }
  static void Start(void* self, const XML_Char* name, const XML_Char** atts) {
    auto& r = *static_cast<PefRules*>(self);
    std::string n = name;
    // Read before the push below; afterwards the back of path is the element itself, and a path of
    // size 1 means the root.
    std::string parent = r.path.empty() ? "" : r.path.back();
    r.path.push_back(n);
    // Starting afresh at each start tag leaves End with the text of a leaf element such as
    // dc:title alone.
    r.text.clear();
    auto expect_parent = [&](const std::string& want) {
      if (parent != want && r.broken.empty()) r.broken = n + " inside " + parent;
    };
    if (r.path.size() == 1) {
      if (n != std::string(kPef) + "pef") r.broken = "root is " + n;
      if (Attr(atts, "version") != "2008-1") r.broken = "version is not 2008-1";
    } else if (n == std::string(kPef) + "head" || n == std::string(kPef) + "body") {
      expect_parent(std::string(kPef) + "pef");
    } else if (n == std::string(kPef) + "meta") {
      expect_parent(std::string(kPef) + "head");
    } else if (n == std::string(kPef) + "volume") {
      expect_parent(std::string(kPef) + "body");
      ++r.volumes;
      for (const char* a : {"cols", "rows", "rowgap", "duplex"})
        if (Attr(atts, a).empty() && r.broken.empty()) r.broken = std::string("volume lacks ") + a;
      // The leading 0 keeps stoul from throwing when the attribute is absent: "" becomes "0" and
      // gives 0, and "32" becomes "032", still 32 in base ten.
      r.cols = std::stoul("0" + Attr(atts, "cols"));
      r.rows = std::stoul("0" + Attr(atts, "rows"));
      r.sections_in_volume = 0;
    } else if (n == std::string(kPef) + "section") {
      expect_parent(std::string(kPef) + "volume");
      ++r.sections_in_volume;
      r.pages_in_section = 0;
    } else if (n == std::string(kPef) + "page") {
      expect_parent(std::string(kPef) + "section");
      ++r.pages_in_section;
      r.pages.emplace_back();
    } else if (n == std::string(kPef) + "row") {
      expect_parent(std::string(kPef) + "page");
      // Added at the start tag, so an empty row still counts as a row and compares as "".
      r.pages.back().emplace_back();
    }
  }
  static void End(void* self, const XML_Char* name) {
    auto& r = *static_cast<PefRules*>(self);
    std::string n = name;
    if (n == std::string(kDc) + "format") r.format = r.text;
    if (n == std::string(kDc) + "identifier") r.identifier = r.text;
    if (n == std::string(kDc) + "title") r.title = r.text;
    if (n == std::string(kDc) + "language") r.language = r.text;
    // The count was set to 0 at the volume's start tag, so 0 here means no section came between.
    if (n == std::string(kPef) + "volume" && r.sections_in_volume == 0) r.broken = "empty volume";
    if (n == std::string(kPef) + "section" && r.pages_in_section == 0) r.broken = "empty section";
    if (n == std::string(kPef) + "page" && r.pages.back().size() > r.rows && r.broken.empty()) {
      r.broken = "a page longer than rows";
    }
    if (n == std::string(kPef) + "row" && r.broken.empty()) {
      const std::string& row = r.pages.back().back();
      // A braille pattern takes three bytes in UTF-8, so size / 3 is the number of cells: with
      // cols 6 a row may have at most 18 bytes.
      if (row.size() % 3 != 0 || row.size() / 3 > r.cols) r.broken = "a row longer than cols";
      for (size_t i = 0; i + 2 < row.size(); i += 3) {
        // Puts the three bytes together as one code point: E2 A0 81 gives 2 << 12 | 20 << 6 | 01
        // in hexadecimal, which is 2801, the cell ⠁.
        unsigned code = (row[i] & 0x0F) << 12 | (row[i + 1] & 0x3F) << 6 | (row[i + 2] & 0x3F);
        if ((row[i] & 0xF0) != 0xE0 || code < 0x2800 || code > 0x28FF) r.broken = "not braille";
      }
    }
    r.path.pop_back();
  }
  static void Text(void* self, const XML_Char* s, int len) {
    auto& r = *static_cast<PefRules*>(self);
    // Expat may hand over one text in several pieces, without a closing zero, so each is appended
    // by its length.
    r.text.append(s, static_cast<size_t>(len));
    // Only text directly in a row is kept; the blanks and line breaks between elements stay out of
    // the cells.
    if (!r.path.empty() && r.path.back() == std::string(kPef) + "row")
      r.pages.back().back().append(s, len);
  }

  std::vector<std::string> path;
  std::string text, format, identifier, broken;
  unsigned long cols = 0, rows = 0;
  int volumes = 0, sections_in_volume = 0, pages_in_section = 0;
};

}  // namespace rovo::testing
