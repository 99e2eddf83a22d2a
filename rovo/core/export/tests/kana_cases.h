// The kana export's cases, checked as bytes both through the editor's
// command and through rovoconv.
#pragma once

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/export/kana_export_record.h"

namespace rovo::testing {

// Shift-JIS codes used below: あ 82A0, い 82A2, う 82A4, か 82A9, が 82AA,
// ー 815B, □ 81A0, 　 8140, １ 8250, ２ 8251, ゛ 814A; the glyphs of the
// cells " and # are F042 and F043.
struct KanaCase {
  // SCOPED_TRACE prints it, so a failing row of the table can be told from its neighbours.
  const char* name;
  // Cells per line, lines per page and whether each page begins with a page line, in that order;
  // the first decides how far an untrimmed line is padded.
  Shape shape;
  // Cells typed as characters: A is あ, B is い, * is か and 3 is ー. A # turns the A after it into
  // the digit １, and a " before * gives が.
  Lines lines;
  // Reaches the export through the stored options, as ToStored() packs it, and not as an argument.
  KanaExportRecord record;
  // Hex text that Hex() turns into the expected bytes: "82A0 0D0A" is あ and its CR LF. ASCII line
  // numbers appear as they are, so 30312020 is "01" and two blanks.
  const char* bytes;
};

// With 22 lines to a page and no page line, the short texts below stay on page 1 and every line is
// body text.
inline const Shape kKanaWide{8, 22, false, 20};
// Three lines to a page, the first of them the page line, which leaves two body lines on each
// page.
inline const Shape kPagedThree{8, 3, true, 20};
// At three lines per page this splits into #A, A, B and #B, A, B, so the page lines read １ and ２.
inline const Lines kTwoPages = {"#A", "A", "B", "#B", "A", "B"};

// Fields a row does not name keep the record's defaults, so each row shows the effect of those it
// sets. Line numbers start again at 01 on each page, and a page line that is left out takes no
// number: A is 02 in the first row but 01 in the second. In the third row the shape has no page
// lines, so #A is written although page_lines is off. Page ranges count from 1 and include both
// ends: with two lines to a page, 2 to 2 picks * and 3 out of A, B, *, 3.
inline const KanaCase kKanaCases[] = {
    {"numbered with page lines",
     kPagedThree,
     kTwoPages,
     {.all_pages = true, .page_lines = true, .line_numbers = true, .trim = true},
     "30312020 F043 8250 0D0A 30322020 82A0 0D0A 30332020 82A2 0D0A"
     "30312020 F043 8251 0D0A 30322020 82A0 0D0A 30332020 82A2 0D0A"},
    {"numbered without page lines",
     kPagedThree,
     kTwoPages,
     {.all_pages = true, .line_numbers = true, .trim = true},
     "30312020 82A0 0D0A 30322020 82A2 0D0A 30312020 82A0 0D0A 30322020 82A2 0D0A"},
    {"page lines off: every line counts",
     {8, 3, false, 20},
     kTwoPages,
     {.all_pages = true, .line_numbers = true, .trim = true},
     "30312020 F043 8250 0D0A 30322020 82A0 0D0A 30332020 82A2 0D0A"
     "30312020 F043 8251 0D0A 30322020 82A0 0D0A 30332020 82A2 0D0A"},
    {"no trim pads to the width",
     {4, 22, false, 20},
     {"A"},
     {.all_pages = true},
     "82A0 8140 8140 8140 0D0A"},
    {"no trim pads with squares",
     {4, 22, false, 20},
     {"A"},
     {.all_pages = true, .blank_as_square = true},
     "82A0 81A0 81A0 81A0 0D0A"},
    {"blank as square",
     kKanaWide,
     {"A B"},
     {.all_pages = true, .blank_as_square = true, .trim = true},
     "82A0 81A0 82A2 0D0A"},
    {"blank as full-width blank",
     kKanaWide,
     {"A B"},
     {.all_pages = true, .trim = true},
     "82A0 8140 82A2 0D0A"},
    {"number in the screen form",
     kKanaWide,
     {"#A"},
     {.all_pages = true, .trim = true},
     "F043 8250 0D0A"},
    {"number in the dictionary form",
     kKanaWide,
     {"#A"},
     {.all_pages = true, .dictionary_form = true, .trim = true},
     "8250 0D0A"},
    {"dictionary form writes blanks as squares",
     kKanaWide,
     {"A B"},
     {.all_pages = true, .dictionary_form = true, .trim = true},
     "82A0 81A0 82A2 0D0A"},
    {"long vowel kept", kKanaWide, {"*3"}, {.all_pages = true, .trim = true}, "82A9 815B 0D0A"},
    {"long vowel as u",
     kKanaWide,
     {"*3"},
     {.all_pages = true, .trim = true, .long_vowel_as_u = true},
     "82A9 82A4 0D0A"},
    {"no line breaks",
     kKanaWide,
     {"A", "B"},
     {.all_pages = true, .trim = true, .no_line_breaks = true},
     "82A0 82A2"},
    {"empty line stays empty",
     kKanaWide,
     {"A", "  ", "B"},
     {.all_pages = true, .trim = true},
     "82A0 0D0A 0D0A 82A2 0D0A"},
    {"empty line as two blanks",
     kKanaWide,
     {"A", "  ", "B"},
     {.all_pages = true, .trim = true, .empty_as_two_blanks = true},
     "82A0 0D0A 8140 8140 0D0A 82A2 0D0A"},
    {"voiced kana as glyph and kana",
     kKanaWide,
     {"\"*"},
     {.all_pages = true, .trim = true},
     "F042 82AA 0D0A"},
    {"voiced kana with a separate mark",
     kKanaWide,
     {"\"*"},
     {.all_pages = true, .voicing_form = 1, .trim = true},
     "82A9 814A 0D0A"},
    {"voiced kana in the reading form",
     kKanaWide,
     {"\"*"},
     {.all_pages = true, .voicing_form = 2, .trim = true},
     "82AA 0D0A"},
    {"a page range",
     {8, 2, false, 20},
     {"A", "B", "*", "3"},
     {.from_page = 2, .to_page = 2, .trim = true},
     "82A9 0D0A 815B 0D0A"},
    {"a page range without page lines",
     kPagedThree,
     {"#A", "A", "B", "#B", "*", "3"},
     {.from_page = 2, .to_page = 2, .trim = true},
     "82A9 0D0A 815B 0D0A"},
    {"a range past the end stops with the book",
     kKanaWide,
     {"A"},
     {.from_page = 1, .to_page = 9, .trim = true},
     "82A0 0D0A"},
    {"a range beyond the book writes nothing",
     kKanaWide,
     {"A"},
     {.from_page = 2, .to_page = 3, .trim = true},
     ""},
};

}  // namespace rovo::testing
