/*
 * Checks how BrailleDocument weaves two lists, page lines and body lines, into one run of line
 * numbers, and how edits, layout changes and the caret follow that mapping. The fixture sets 25
 * lines a page with page-line processing on, so each page is one page line and 24 body lines.
 * Tests fill the lists directly, then often switch an option and look again, since the document
 * follows its options as they change.
 */
#include "rovo/core/document/braille_document.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace rovo {
namespace {

class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() : document(options) {
    options.SetLinesPerPage(25);
    options.SetPageLineProcessing(1);
    options.SetScreenRows(20);
  }

  // A document of body lines "b0".."b(n-1)" and page lines "p0".. as given.
  void Fill(size_t body_lines, size_t page_lines) {
    // Goes straight to the lists rather than through PutLine, so the number of page lines may be
    // too small or too large for the body, as several tests need.
    document.body().clear();
    document.page_lines().clear();
    for (size_t i = 0; i < body_lines; ++i) document.body().push_back("b" + std::to_string(i));
    for (size_t i = 0; i < page_lines; ++i)
      document.page_lines().push_back("p" + std::to_string(i));
  }
  std::string Line(size_t line) {
    std::string text;
    // EXPECT rather than ASSERT, as a function returning a value cannot use ASSERT. Reading a page
    // line that is missing may also create it.
    EXPECT_TRUE(document.GetLine(line, text)) << line;
    return text;
  }

  testing::Sandbox sandbox;
  // Must stay declared before document, which is built from it and goes on reading it; members are
  // constructed in this order and destroyed in reverse.
  OptionStore options;
  BrailleDocument document;
};

TEST_F(DocumentTest, LineIndexesMapOntoPageAndBodyLines) {
  Fill(48, 2);
  struct Case {
    size_t line;
    const char* text;
  } cases[] = {{0, "p0"}, {1, "b0"}, {24, "b23"}, {25, "p1"}, {26, "b24"}, {49, "b47"}};
  for (const Case& c : cases) EXPECT_EQ(Line(c.line), c.text) << c.line;
  EXPECT_EQ(document.LineCount(), 50u);
  EXPECT_EQ(document.PageCount(), 2u);
  std::string text;
  EXPECT_FALSE(document.GetLine(51, text));  // no body line there
}

TEST_F(DocumentTest, ReadingAMissingPageLineCreatesIt) {
  Fill(200, 3);
  EXPECT_EQ(Line(7 * 25), "  ");
  EXPECT_EQ(document.page_lines().size(), 8u);
  EXPECT_EQ(document.page_lines()[5], "  ");
}

TEST_F(DocumentTest, WithoutPageLinesEveryLineIsABodyLine) {
  Fill(30, 2);
  options.SetPageLineProcessing(0);
  EXPECT_EQ(Line(0), "b0");
  EXPECT_EQ(Line(25), "b25");
  EXPECT_EQ(document.LineCount(), 30u);  // the kept page lines are not counted
  EXPECT_EQ(document.page_lines().size(), 2u);
  EXPECT_FALSE(document.IsPageLineRow(0));
}

TEST_F(DocumentTest, PutLineInsertsRemovesReplacesAndMarksModified) {
  Fill(3, 1);
  EXPECT_TRUE(document.PutLine(1, "new", PutHow::kInsertAfter));
  EXPECT_TRUE(document.marks().modified);
  EXPECT_EQ(Line(2), "new");
  EXPECT_TRUE(document.PutLine(2, "rep", PutHow::kReplace));
  EXPECT_EQ(Line(2), "rep");
  EXPECT_TRUE(document.PutLine(1, "", PutHow::kRemove));
  EXPECT_EQ(Line(1), "rep");
  EXPECT_EQ(document.body().size(), 3u);
  // Reset by hand to show that a refused change does not set it again.
  document.marks().modified = false;
  EXPECT_FALSE(document.PutLine(40, "x", PutHow::kReplace));
  EXPECT_FALSE(document.marks().modified);
}

TEST_F(DocumentTest, NormalizeKeepsOnePageLinePerPageOfBody) {
  struct Case {
    size_t body, pages_before, pages_after;
  } cases[] = {{49, 1, 3}, {49, 5, 3}, {48, 2, 2}, {1, 0, 1}, {0, 2, 0}};
  // At 24 body lines a page, 49 lines need a third page and 48 fill exactly two; an empty body
  // keeps no page line. Lines added here are empty, not the two blanks a read creates.
  for (const Case& c : cases) {
    Fill(c.body, c.pages_before);
    document.NormalizePageLines();
    ASSERT_EQ(document.page_lines().size(), c.pages_after) << c.body << "/" << c.pages_before;
    if (c.pages_after > 0) {
      EXPECT_EQ(document.page_lines()[0], c.pages_before ? "p0" : "");
    }
  }
}

TEST_F(DocumentTest, SplitTakesEveryPageStartOutOfAMergedList) {
  Fill(60, 0);
  document.SplitPageLines();
  ASSERT_EQ(document.page_lines().size(), 3u);
  EXPECT_EQ(document.page_lines()[0], "b0");
  // The starts are counted in the merged list, at 0, 25 and 50, not in the shrinking body. Taking
  // three out of 60 leaves 57.
  EXPECT_EQ(document.page_lines()[1], "b25");
  EXPECT_EQ(document.page_lines()[2], "b50");
  EXPECT_EQ(document.body().size(), 57u);
  Fill(1, 0);
  document.SplitPageLines();
  EXPECT_EQ(document.page_lines().size(), 1u);
  EXPECT_EQ(document.body().size(), 0u);
}

TEST_F(DocumentTest, MergeThenSplitRestoresBothListsIncludingALonePageLine) {
  // 48 body lines fill two pages, so with three page lines the merged list has 51 lines and p2
  // stands alone at index 50; the split must take it out again.
  for (size_t pages : {2u, 3u}) {  // 3: the last page holds only its page line
    Fill(48, pages);
    document.MergePageLines();
    EXPECT_EQ(document.body()[25], "p1");
    document.SplitPageLines();
    ASSERT_EQ(document.page_lines().size(), pages);
    for (size_t i = 0; i < pages; ++i) EXPECT_EQ(document.page_lines()[i], "p" + std::to_string(i));
    ASSERT_EQ(document.body().size(), 48u);
    for (size_t i = 0; i < 48; ++i) EXPECT_EQ(document.body()[i], "b" + std::to_string(i));
  }
}

TEST(TrimTrailingBlanks, KeepsBlankOnlyLines) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"AB  ", "AB"}, {"  ", "  "}, {"    ", "    "}, {"", ""}, {" A ", " A"}};
  for (const Case& c : cases) EXPECT_EQ(BrailleDocument::TrimTrailingBlanks(c.in), c.out);
}

TEST_F(DocumentTest, TruncateOnlyNarrows) {
  Fill(0, 0);
  document.body().push_back(std::string(32, 'A'));
  document.page_lines().push_back(std::string(31, 'P'));
  // The 31-cell page line is cut too: the new width decides, not the old one. Widening back to 32
  // neither pads nor restores.
  document.TruncateLines(32, 30);
  EXPECT_EQ(document.body()[0].size(), 30u);
  EXPECT_EQ(document.page_lines()[0].size(), 30u);
  document.TruncateLines(30, 32);
  EXPECT_EQ(document.body()[0].size(), 30u);
}

TEST_F(DocumentTest, EmptyDocumentHasThreeBlankLines) {
  document.InitEmpty();
  EXPECT_EQ(document.page_lines().size(), 1u);
  EXPECT_EQ(document.body().size(), 2u);
  EXPECT_EQ(Line(1), "  ");
  options.SetPageLineProcessing(0);
  document.InitEmpty();
  // Still three lines, but with processing off all of them belong to the body.
  EXPECT_EQ(document.body().size(), 3u);
  EXPECT_TRUE(document.page_lines().empty());
}

TEST_F(DocumentTest, ResetViewPutsTheCaretBelowThePageLine) {
  document.SetCaret(5, 9);
  document.SetTopLine(100);
  document.SetPageEdgeToggle(1);
  document.ResetView();
  EXPECT_EQ(document.CursorRow(), 1u);
  EXPECT_EQ(document.CursorColumn(), 0u);
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(document.PageEdgeToggle(), 0);
  options.SetPageLineProcessing(0);
  document.ResetView();
  EXPECT_EQ(document.CursorRow(), 0u);
}

TEST_F(DocumentTest, RestoreCaretSwapsAndScrollsARowBelowTheScreen) {
  document.SetCaret(3, 18);
  document.SetTopLine(10);
  document.SaveCaret();
  options.SetScreenRows(10);  // the window shrank meanwhile
  document.SetCaret(1, 2);
  document.SetTopLine(50);
  document.RestoreCaret();
  EXPECT_EQ(document.CursorColumn(), 3u);
  EXPECT_EQ(document.CursorRow(), 9u);
  EXPECT_EQ(document.GetTopLine(), 19u);
  document.RestoreCaret();  // back to where we were
  EXPECT_EQ(document.CursorColumn(), 1u);
  EXPECT_EQ(document.GetTopLine(), 50u);
}

TEST_F(DocumentTest, CaretPositionQueries) {
  Fill(100, 4);
  document.SetTopLine(20);
  document.SetCaret(0, 5);
  EXPECT_EQ(document.CaretLine(), 25u);
  EXPECT_EQ(document.CaretPage(), 2u);
  EXPECT_EQ(document.CaretLineInPage(), 0u);
  EXPECT_TRUE(document.IsPageLineRow(5));
  EXPECT_FALSE(document.IsPageLineRow(6));
}

TEST_F(DocumentTest, WordQueriesAroundTheCaret) {
  options.SetPageLineProcessing(0);
  Fill(0, 0);
  document.body().push_back("AB CDE F");
  struct Case {
    unsigned column;
    // nullopt means there is no word or text at the caret, while an empty string means there is a
    // line but nothing before the caret. LineToCaret includes the caret's own cell: column 4 is
    // the D, giving "AB CD".
    std::optional<std::string> from, at, before, to, rest;
  } cases[] = {
      {0, "AB", "AB", "", "A", "AB CDE F"},
      {4, "DE", "CDE", "C", "AB CD", "DE F"},
      {2, std::nullopt, std::nullopt, "AB", "AB ", " CDE F"},
      {8, std::nullopt, std::nullopt, "F", "AB CDE F", std::nullopt},
      {9, std::nullopt, std::nullopt, "", "AB CDE F", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    document.SetCaret(c.column, 0);
    EXPECT_EQ(document.WordFromCaret(), c.from);
    EXPECT_EQ(document.WordAtCaret(), c.at);
    EXPECT_EQ(document.WordBeforeCaret(), c.before);
    EXPECT_EQ(document.LineToCaret(), c.to);
    EXPECT_EQ(document.LineFromCaret(), c.rest);
  }
  document.SetCaret(0, 5);  // no line on that row
  EXPECT_EQ(document.WordBeforeCaret(), std::nullopt);
  EXPECT_EQ(document.LineToCaret(), std::nullopt);
}

}  // namespace
}  // namespace rovo
