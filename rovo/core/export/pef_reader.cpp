/*
 * Reads PEF with Expat and collects its rows as cell codes. ReadPef runs a PefParser, whose static
 * handlers pass Expat's events to OnStart, OnEnd and OnText; these keep flags for the open
 * elements, gather catalog fields and rows, and give finished rows to one BookPages shared by all
 * volumes. A refusal records its fault, sets failed_ and stops Expat, so Parse returns false. The
 * lines reach the book only after the whole input has parsed.
 */
#include <expat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "platform/codec.h"
#include "rovo/core/export/book_pages.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/input/six_dot_layout.h"

namespace rovo {
namespace {

constexpr char kSeparator = '|';
// Expat is fed this much at a time, so a refusal stops the reading early.
constexpr size_t kChunk = 1 << 20;
// Longer metadata is cut: a catalog slot holds at most 100 bytes.
constexpr size_t kMostMetaBytes = 1024;
// The prefix of an identifier the writer made up for a book without a code.
constexpr std::string_view kMadeUpIdentifier = "urn:rovo:";

struct Name {
  std::string_view space;
  std::string_view local;
};

// Expat joins namespace and local name with the separator, so a row arrives as the namespace, a
// bar and "row". A name in no namespace has no bar and gets an empty space.
Name Split(const XML_Char* name) {
  std::string_view full(name);
  size_t bar = full.find(kSeparator);
  if (bar == std::string_view::npos) return {{}, full};
  return {full.substr(0, bar), full.substr(bar + 1)};
}

std::optional<unsigned> Attribute(const XML_Char** atts, std::string_view wanted) {
  for (size_t i = 0; atts[i]; i += 2) {
    if (Split(atts[i]).local != wanted || !Split(atts[i]).space.empty()) continue;
    std::string_view v(atts[i + 1]);
    // Five digits reach 99999 at most, so n can't overflow. The callers check the real range.
    if (v.empty() || v.size() > 5) return std::nullopt;
    unsigned n = 0;
    for (char c : v) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
  }
  return std::nullopt;
}

std::string CodeText(unsigned code) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "U+";
  // Four digits up to U+FFFF and six above it: 0x1F600 gives "U+01F600".
  for (int shift = code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    out += kHex[(code >> shift) & 0xF];
  return out;
}

class PefParser {
 public:
  // The arguments are kept as references and must outlive the parser.
  PefParser(const PefReading& how, PefBook& book, BrfFault& fault)
      : how_(how), book_(book), fault_(fault), parser_(XML_ParserCreateNS("UTF-8", kSeparator)) {}
  ~PefParser() {
    if (parser_) XML_ParserFree(parser_);
  }

  bool Parse(std::string_view bytes) {
    if (!parser_) return Fail(0, 0, 0, "メモリが足りません");
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &Start, &End);
    XML_SetCharacterDataHandler(parser_, &Text);
    XML_SetStartDoctypeDeclHandler(parser_, &Doctype);
    XML_SetEntityDeclHandler(parser_, &Entity);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    // The <= lets empty input run once, with n 0 and last set, so that Expat reports it as
    // malformed instead of the loop being skipped.
    for (size_t at = 0; at <= bytes.size(); at += kChunk) {
      size_t n = std::min(kChunk, bytes.size() - at);
      bool last = at + n >= bytes.size();
      if (XML_Parse(parser_, bytes.data() + at, static_cast<int>(n), last) != XML_STATUS_OK) {
        // Stopping Expat from a handler also makes XML_Parse fail. The XML message is only for
        // errors Expat found itself; otherwise the handler's fault stands.
        if (!failed_) {
          Fail(0, 0, 0,
               "XML として正しくありません（" + std::to_string(XML_GetCurrentLineNumber(parser_)) +
                   "行目）");
        }
        return false;
      }
      if (last) break;
    }
    if (!pages_) return Fail(0, 0, 0, "PEF に巻（volume）がありません");
    book_.lines = std::move(pages_->lines());
    return true;
  }

 private:
  // The first fault wins, since later calls find failed_ set.
  bool Fail(size_t page, size_t line, size_t column, std::string reason) {
    if (!failed_) fault_ = {page, line, column, std::move(reason)};
    return Stop();
  }
  // The fault is already said.
  bool Stop() {
    // Expat may still deliver an event or two after a stop, so OnStart, OnEnd and OnText test
    // failed_ first.
    failed_ = true;
    XML_StopParser(parser_, XML_FALSE);
    return false;
  }

  static void Doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<PefParser*>(self)->Fail(0, 0, 0, "文書型宣言（DOCTYPE）のある PEF は読みません");
  }
  static void Entity(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                     const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<PefParser*>(self)->Fail(0, 0, 0, "実体宣言のある PEF は読みません");
  }
  static void Start(void* self, const XML_Char* name, const XML_Char** atts) {
    static_cast<PefParser*>(self)->OnStart(Split(name), atts);
  }
  static void End(void* self, const XML_Char* name) {
    static_cast<PefParser*>(self)->OnEnd(Split(name));
  }
  static void Text(void* self, const XML_Char* s, int len) {
    static_cast<PefParser*>(self)->OnText(std::string_view(s, static_cast<size_t>(len)));
  }

  void OnStart(Name name, const XML_Char** atts) {
    if (failed_) return;
    ++depth_;
    if (depth_ == 1) {
      if (name.space != kPefNamespace || name.local != "pef") {
        Fail(0, 0, 0,
             "PEF ではありません（名前空間が " + std::string(kPefNamespace) +
                 " の pef 要素で始まっていません）");
      }
      return;
    }
    // This comes before the namespace tests, so an element of any namespace inside a row is
    // refused. Outside rows, elements of foreign namespaces are passed over.
    if (in_row_) {
      Fail(pages_->pages(), pages_->rows_on_page() + 1, 0, "行（row）の中に要素があります");
      return;
    }
    if (name.space == kDublinCoreNamespace && in_meta_) {
      meta_name_ = name.local;
      meta_text_.clear();
      return;
    }
    if (name.space != kPefNamespace) return;
    if (name.local == "meta") {
      in_meta_ = true;
    } else if (name.local == "volume") {
      StartVolume(atts);
    } else if (name.local == "page") {
      if (!pages_ || !in_volume_) {
        Fail(0, 0, 0, "巻（volume）の外にページがあります");
      } else {
        in_page_ = true;
        // StartPage is given fault_ itself, so Stop is called here and not Fail, which would write
        // over it.
        if (!pages_->StartPage(fault_)) Stop();
      }
    } else if (name.local == "row") {
      if (!in_page_) {
        Fail(0, 0, 0, "ページ（page）の外に行があります");
        return;
      }
      in_row_ = true;
      row_.clear();
    }
  }

  void StartVolume(const XML_Char** atts) {
    in_volume_ = true;
    // Later volumes go on in the same BookPages, so the first volume's size, or the caller's,
    // holds for the whole book.
    if (pages_) return;
    std::optional<unsigned> cols = Attribute(atts, "cols");
    std::optional<unsigned> rows = Attribute(atts, "rows");
    unsigned cells = how_.cells ? how_.cells : cols.value_or(0);
    unsigned lines = how_.lines_per_page ? how_.lines_per_page : rows.value_or(0);
    if (cells < 1 || cells > 99) {
      Fail(0, 0, 0, "巻の1行のマス数（cols）が 1 から 99 までではありません");
    } else if (lines < 2 || lines > 99) {
      Fail(0, 0, 0, "巻の1ページの行数（rows）が 2 から 99 までではありません");
    } else {
      book_.layout = {cells, lines};
      pages_ = std::make_unique<BookPages>(cells, lines, how_.wrap);
    }
  }

  void OnEnd(Name name) {
    if (failed_) return;
    --depth_;
    if (!meta_name_.empty()) {
      EndMeta();
      return;
    }
    if (name.space != kPefNamespace) return;
    if (name.local == "row") {
      in_row_ = false;
      if (!pages_->AddRow(std::move(row_), fault_)) Stop();
      // A moved-from string has no specified content; clearing it makes it usable again.
      row_.clear();
    } else if (name.local == "page") {
      in_page_ = false;
    } else if (name.local == "volume") {
      in_volume_ = false;
    } else if (name.local == "meta") {
      in_meta_ = false;
    }
  }

  void EndMeta() {
    std::string_view name = meta_name_;
    int field = -1;
    if (name == "title") field = CatalogRecord::kTitle;
    if (name == "creator") field = CatalogRecord::kAuthor;
    if (name == "publisher") field = CatalogRecord::kPublisher;
    if (name == "date") field = CatalogRecord::kDateOfIssue;
    if (name == "description") field = CatalogRecord::kRemarks;
    // An identifier made up by the writer is not a book code. Skipping it lets a book without a
    // code come back without one.
    if (name == "identifier" && meta_text_.rfind(kMadeUpIdentifier, 0) != 0) {
      field = CatalogRecord::kBookCode;
    }
    // name is a view of meta_name_, so the clear has to wait until the last comparison.
    meta_name_.clear();
    // The first element for a field wins; a second title, for example, is dropped.
    if (field < 0 || seen_[static_cast<size_t>(field)]) return;
    seen_[static_cast<size_t>(field)] = true;
    book_.catalog.fields[static_cast<size_t>(field)] = platform::Utf8ToSjis(meta_text_);
  }

  void OnText(std::string_view s) {
    if (failed_) return;
    if (!meta_name_.empty()) {
      // Expat may deliver one text in several pieces. With 1000 bytes held, a piece of 100 adds
      // only its first 24.
      meta_text_.append(s.substr(0, kMostMetaBytes - std::min(kMostMetaBytes, meta_text_.size())));
      return;
    }
    // Text between rows, such as indentation, is ignored, but inside a row even a blank reaches
    // RowText and is refused.
    if (in_row_) RowText(s);
  }

  // Expat hands over whole UTF-8 characters.
  void RowText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
      auto b = static_cast<unsigned char>(s[i]);
      size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      // The mask strips the length bits of the first byte. For E2 A0 81, len is 3 and the mask
      // 0x0F, so code goes 0x2, 0xA0, 0x2801.
      unsigned code = len == 1 ? b : b & (0xFF >> (len + 1));
      for (size_t k = 1; k < len && i + k < s.size(); ++k) {
        code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      }
      i += len;
      size_t page = pages_->pages();
      size_t line = pages_->rows_on_page() + 1;
      size_t column = row_.size() + 1;
      // Patterns from U+2840 up use dot 7 or 8. They are tested first to get a message of their
      // own.
      if (code >= 0x2840 && code <= 0x28FF) {
        Fail(page, line, column, "8点の点字（" + CodeText(code) + "）は読めません");
        return;
      }
      if (code < 0x2800 || code > 0x28FF) {
        Fail(page, line, column, "点字でない文字（" + CodeText(code) + "）があります");
        return;
      }
      row_.push_back(CellOfDots(static_cast<uint8_t>(code - 0x2800)));
      // A row that no page could hold is refused before it grows further.
      if (row_.size() > size_t{book_.layout.cells_per_line} * book_.layout.lines_per_page) {
        pages_->AddRow(std::move(row_), fault_);
        Stop();
        return;
      }
    }
  }

  const PefReading& how_;
  PefBook& book_;
  BrfFault& fault_;
  XML_Parser parser_;
  std::unique_ptr<BookPages> pages_;
  bool failed_ = false;
  int depth_ = 0;
  bool in_meta_ = false;
  bool in_volume_ = false;
  bool in_page_ = false;
  bool in_row_ = false;
  std::string meta_name_;
  std::string meta_text_;
  std::array<bool, CatalogRecord::kFieldCount> seen_{};
  std::string row_;
};

}  // namespace

bool ReadPef(std::string_view bytes, const PefReading& how, PefBook& book, BrfFault& fault) {
  book = {};
  PefParser parser(how, book, fault);
  if (parser.Parse(bytes)) return true;
  // A refused file may already have set the layout and some catalog fields; the caller gets an
  // empty book instead.
  book = {};
  return false;
}

}  // namespace rovo
