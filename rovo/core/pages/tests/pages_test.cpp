/*
 * Checks automatic page numbers, page deletion and recall, and the rules of the page-range dialog.
 * Most tests set up five pages of three lines, put the caret on a chosen row, script the user's
 * answers and compare lines, caret and messages afterwards. Carets are given as column, row and,
 * where it matters, top line, counted from 0, while the messages count pages and cells from 1.
 * Deletion and recall share a DeleteBuffer, which receives the removed lines and gives them back.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/pages/braille_number.h"
#include "rovo/core/pages/page_delete.h"
#include "rovo/core/pages/page_numbers.h"
#include "rovo/core/pages/page_range.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

TEST(BrailleNumber, DigitCellsBothWays) {
  const struct {
    std::string cells;
    uint64_t value;
  } cases[] = {{"BJA", 201}, {"AJ", 10}, {"J", 0}, {"ABCDEFGHIJ", 1234567890}};
  for (const auto& c : cases) {
    EXPECT_EQ(ParseBrailleNumber(c.cells), c.value) << c.cells;
    EXPECT_EQ(FormatBrailleNumber(c.value), c.cells) << c.value;
  }
  EXPECT_EQ(ParseBrailleNumber(""), 0u);
  EXPECT_EQ(ParseBrailleNumber("AB#C"), 12u);
  EXPECT_EQ(ParseBrailleNumber("K"), 0u);
}

// Five pages of three lines; page lines "P1".."P5".
Lines FivePages() {
  Lines lines;
  for (char p = '1'; p <= '5'; ++p) {
    lines.push_back(std::string("P") + p);
    lines.push_back(std::string("A") + p);
    lines.push_back(std::string("B") + p);
  }
  return lines;
}

// Gathers the page lines alone, without the body lines that DocumentFixture::Lines mixes them
// with.
Lines PageLines(DocumentFixture& f) {
  Lines lines;
  for (size_t i = 0; i < f.document.page_lines().size(); ++i)
    lines.push_back(f.document.page_lines()[i]);
  return lines;
}

// The number sign in the caret's page line fixes both the column and the first number: "  #A"
// means third cell, number 1. Later page lines get 2 and 3 in that same column. Cells to its left
// stay (XY), a short line is padded up to it (Z), and what stood to its right is replaced by the
// number and blanks up to 8 cells.
TEST(NumberPages, NumbersEveryPageLineFromTheCaretsPage) {
  DocumentFixture f;
  Lines lines = FivePages();
  lines[6] = "  #A";
  lines[9] = "XY#Q";
  lines[12] = "Z";
  f.Set({8, 3, true, 20}, lines, {0, 6});
  ScriptedMessages messages;
  messages.answers = {MessageAnswer::kYes};
  ASSERT_TRUE(NumberPages(f.document, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "[3]頁の[3]マス目から　頁番号［1]を付けます。");
  EXPECT_EQ(messages.shown[0].caption, "自動頁番号付");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kQuestion);
  EXPECT_EQ(PageLines(f), (Lines{"P1", "P2", "  #A    ", "XY#B    ", "Z #C    "}));
  EXPECT_TRUE(f.document.marks().modified);
}

// With the sign in the third of four cells only one digit fits. The second line therefore shows
// just the leading A of a longer number.
TEST(NumberPages, DigitsPastTheLineEndAreCut) {
  DocumentFixture f;
  f.Set({4, 3, true, 20}, {"  #II", "A", "B", "  ", "C"}, {0, 0});
  ScriptedMessages messages;
  messages.answers = {MessageAnswer::kYes};
  ASSERT_TRUE(NumberPages(f.document, messages));
  EXPECT_EQ(PageLines(f), (Lines{"  #I", "  #A"}));
}

// The first two cases end with a notice before any question, so they script no answer. In the
// third the only message is the question itself, and its empty notice skips the text checks.
TEST(NumberPages, RefusalsChangeNothing) {
  const struct {
    const char* name;
    Caret caret;
    Lines page_line_3;
    std::vector<MessageAnswer> answers;
    std::string notice;
  } cases[] = {
      {"caret on a body line", {0, 7}, {"#A"}, {}, "頁行でのみ有効です。"},
      {"no number sign", {0, 6}, {"ABC"}, {}, "自動頁番号付する数値が見つかりません。"},
      {"the user says no", {0, 6}, {"#A"}, {MessageAnswer::kNo}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    Lines lines = FivePages();
    // Index 6 is the page line of page 3, as each page takes three lines.
    lines[6] = c.page_line_3[0];
    f.Set({8, 3, true, 20}, lines, c.caret);
    ScriptedMessages messages;
    messages.answers = {c.answers.begin(), c.answers.end()};
    EXPECT_FALSE(NumberPages(f.document, messages));
    EXPECT_EQ(f.Lines(), lines);
    ASSERT_EQ(messages.shown.size(), 1u);
    if (!c.notice.empty()) {
      EXPECT_EQ(messages.shown[0].text, c.notice);
      EXPECT_EQ(messages.shown[0].caption, "自動頁番号付");
      EXPECT_EQ(messages.shown[0].icon, MessageIcon::kInformation);
    }
  }
}

// Column 1 on row 3 is the second cell of page 2's page line. From that page on, one cell is kept
// and the other five become blanks; page 1 is untouched.
TEST(ClearPageNumbers, KeepsTheCellsBeforeTheCaret) {
  DocumentFixture f;
  f.Set({6, 3, true, 20}, FivePages(), {1, 3});
  ScriptedMessages messages;
  messages.answers = {MessageAnswer::kYes};
  ASSERT_TRUE(ClearPageNumbers(f.document, messages));
  EXPECT_EQ(messages.shown[0].text, "[2]頁の[2]マス目から　右の文字を削除します。");
  EXPECT_EQ(messages.shown[0].caption, "頁番号削除");
  EXPECT_EQ(PageLines(f), (Lines{"P1", "P     ", "P     ", "P     ", "P     "}));
}

// Deleting pages 2 and 3 takes the caret's page away, so the caret lands on the first body line of
// the page before the range.
TEST(DeletePages, DeletedPagesComeBackWhereTheyWere) {
  DocumentFixture f;
  f.Set({8, 3, true, 20}, FivePages(), {0, 7});
  DeleteBuffer buffer;
  ASSERT_TRUE(DeletePages(f.document, 2, 3, buffer));
  EXPECT_EQ(f.Lines(), (Lines{"P1", "A1", "B1", "P4", "A4", "B4", "P5", "A5", "B5"}));
  EXPECT_EQ(f.Where(), (Caret{0, 1, 0}));

  // Recall inserts before the caret's page. Row 4 now lies on page 2 (rows 3 to 5), so the pages
  // return to their old place.
  f.Move({0, 4, 0});
  ScriptedMessages messages;
  messages.answers = {MessageAnswer::kYes};
  ASSERT_TRUE(RecallDeleted(f.document, buffer, messages));
  EXPECT_EQ(messages.shown[0].text, "頁呼出\n2頁の前に呼び出します。");
  EXPECT_EQ(messages.shown[0].caption, kApplicationName);
  EXPECT_EQ(f.Lines(), FivePages());
  // A successful recall uses the group up.
  EXPECT_TRUE(buffer.IsEmpty());
}

TEST(DeletePages, TopLineFollowsTheDeletedRange) {
  const struct {
    size_t from, to;
    Caret caret, after;
  } cases[] = {
      {1, 2, {0, 1, 3}, {0, 1, 0}},  // caret's page deleted, from page 1
      {3, 4, {0, 1, 9}, {0, 1, 3}},  // caret's page deleted: one page before the range
      {4, 5, {0, 1, 0}, {0, 1, 0}},  // caret's page kept
  };
  for (const auto& c : cases) {
    DocumentFixture f;
    f.Set({8, 3, true, 20}, FivePages(), c.caret);
    DeleteBuffer buffer;
    ASSERT_TRUE(DeletePages(f.document, c.from, c.to, buffer));
    EXPECT_EQ(f.Where(), c.after) << c.from << ".." << c.to;
  }
}

// The document never becomes empty: one page of three blank lines remains, with or without
// separate page lines. The buffer gets the fifteen lines back in document order, page lines
// included.
TEST(DeletePages, DeletingAllPagesLeavesThreeBlankLines) {
  for (bool page_lines : {true, false}) {
    DocumentFixture f;
    f.Set({8, 3, page_lines, 20}, FivePages(), {0, 1});
    DeleteBuffer buffer;
    ASSERT_TRUE(DeletePages(f.document, 1, 5, buffer));
    EXPECT_EQ(f.Lines(), (Lines{"  ", "  ", "  "}));
    EXPECT_EQ(buffer.PopLineGroup(), FivePages());
  }
}

// No answer is scripted, since a group of one line must go in without asking.
TEST(RecallDeleted, OneLineGoesInAtTheCaretWithoutAQuestion) {
  DocumentFixture f;
  f.Set({8, 3, true, 20}, FivePages(), {0, 4});
  DeleteBuffer buffer;
  buffer.PushLineGroup({"NEW"});
  ScriptedMessages messages;
  ASSERT_TRUE(RecallDeleted(f.document, buffer, messages));
  EXPECT_TRUE(messages.shown.empty());
  Lines lines = f.Lines();
  EXPECT_EQ(lines[4], "NEW");
  EXPECT_EQ(lines[5], "A2");
  EXPECT_EQ(lines[6], "P3");
  EXPECT_EQ(lines[7], "B2");  // the body shifts past the page line
}

// On a page line recall is refused with a notice, and the group stays in the buffer for another
// try. On body row 4 the three-line group brings up the question, and No leaves the document as it
// was.
TEST(RecallDeleted, RefusedOnAPageLineAndOnNo) {
  DocumentFixture f;
  f.Set({8, 3, true, 20}, FivePages(), {0, 3});
  DeleteBuffer buffer;
  buffer.PushLineGroup({"X", "Y", "Z"});
  ScriptedMessages messages;
  EXPECT_FALSE(RecallDeleted(f.document, buffer, messages));
  EXPECT_EQ(messages.shown[0].text, "頁行での呼び出しはできません。");
  EXPECT_EQ(messages.shown[0].caption, "呼出");
  EXPECT_FALSE(buffer.IsEmpty());

  f.Move({0, 4});
  messages.answers = {MessageAnswer::kNo};
  EXPECT_FALSE(RecallDeleted(f.document, buffer, messages));
  EXPECT_EQ(f.Lines(), FivePages());
}

// The entry fields are all, from, to, pages offered, before-page and document pages. "All" ignores
// the boxes, even with 3 and 2 in reverse order. Otherwise each number is brought into 1 to the
// pages offered before the two are compared, so 99 of 7 becomes 7, while 5 to 2 is refused.
// Before-page may equal the document's page count (4 of 4) but not exceed it, and it is not
// clamped.
TEST(PageRange, DialogRules) {
  const struct {
    const char* name;
    PageRangeEntry entry;
    std::optional<PageRange> range;
    const char* message;
  } cases[] = {
      {"all takes every page offered",
       {true, "3", "2", 7, std::nullopt, 0},
       PageRange{1, 7, 0},
       nullptr},
      {"typed range", {false, "2", "5", 7, std::nullopt, 0}, PageRange{2, 5, 0}, nullptr},
      {"zero and text become page 1",
       {false, "0", "x", 7, std::nullopt, 0},
       PageRange{1, 1, 0},
       nullptr},
      {"beyond the end becomes the last page",
       {false, "6", "99", 7, std::nullopt, 0},
       PageRange{6, 7, 0},
       nullptr},
      {"to before from",
       {false, "5", "2", 7, std::nullopt, 0},
       std::nullopt,
       "開始ページは終了ページ以下の値にしてください。"},
      {"before-page within the document",
       {false, "1", "2", 3, "4", 4},
       PageRange{1, 2, 4},
       nullptr},
      {"before-page 0 is the start", {true, "", "", 3, "0", 4}, PageRange{1, 3, 0}, nullptr},
      {"before-page past the document",
       {true, "", "", 3, "5", 4},
       std::nullopt,
       "編集ファイルのページが大きすぎます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMessages messages;
    std::optional<PageRange> range = AcceptPageRange(c.entry, messages);
    // This must hold before either range is read; an ASSERT leaves the test where an EXPECT would
    // go on to an empty optional.
    ASSERT_EQ(range.has_value(), c.range.has_value());
    if (range) {
      EXPECT_EQ(range->from, c.range->from);
      EXPECT_EQ(range->to, c.range->to);
      EXPECT_EQ(range->before, c.range->before);
      EXPECT_TRUE(messages.shown.empty());
    } else {
      // Only refused cases carry a message text; for accepted ones it is null and must not be
      // compared.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].caption, "ページ範囲入力エラー");
    }
  }
}

}  // namespace
}  // namespace rovo::testing
