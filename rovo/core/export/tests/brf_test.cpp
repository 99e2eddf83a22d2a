/*
 * Pins down how BRF text and book lines turn into each other, and how stored VKA text is split
 * into lines. The BRF tests cover writing, reading, wrapping, page length and the place named in a
 * fault, with pages, lines and columns counted from 1. Two of the VKA tests' checks compare views
 * with expected or separately split strings, and the sink version of WriteBrf is held to the bytes
 * of the string version.
 */
#include <gtest/gtest.h>

#include "rovo/core/document/vka_format.h"
#include "rovo/core/export/brf.h"
#include "rovo/core/export/vka_book.h"

namespace rovo::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(Brf, PagesAreSeparatedByFormFeeds) {
  std::string out;
  BrfFault fault;
  ASSERT_TRUE(WriteBrf({"  #A", "AB", "", "  #B", "C"}, 3, out, fault));
  // The form feed stands only between pages: the fourth line opens page 2, and nothing follows the
  // last line. The empty third line still gets its CR LF.
  EXPECT_EQ(out, "  #A\r\nAB\r\n\r\n\f  #B\r\nC\r\n");
}

TEST(Brf, ByteThatIsNoCellIsNamed) {
  std::string out;
  BrfFault fault;
  EXPECT_FALSE(WriteBrf({"A", "B", "C", "AB\x7F"}, 3, out, fault));
  EXPECT_EQ(fault.page, 2u);
  EXPECT_EQ(fault.line, 1u);
  EXPECT_EQ(fault.column, 3u);
}

TEST(Brf, ReadingTurnsTextIntoLinesOfPages) {
  // Every case is read with 9 cells and 2 lines to a page. Lines added to fill a short page are
  // two blanks, which tells them from empty lines in the file; these stay empty. In the lower case
  // row, 0x60 to 0x7E become the codes 0x20 below them.
  const struct {
    const char* name;
    std::string brf;
    Lines lines;
  } cases[] = {
      {"pages of full length", "A\r\nB\r\n\fC\r\nD\r\n", {"A", "B", "C", "D"}},
      {"a short page is filled up", "A\r\n\fC\r\nD\r\n", {"A", "  ", "C", "D"}},
      {"the last page stays short", "A\r\nB\r\n\fC\r\n", {"A", "B", "C"}},
      {"a closing form feed adds no page", "A\r\nB\r\n\f", {"A", "B"}},
      {"lines ended by LF alone", "A\nB\n", {"A", "B"}},
      {"a last line without its end", "A\r\nB", {"A", "B"}},
      {"empty lines stay empty", "\r\nB\r\n", {"", "B"}},
      {"lower case reads as the cells", "abc`{|}~\r\n", {"ABC@[\\]^"}},
      {"an empty page between two", "A\r\nB\r\n\f\fC\r\n", {"A", "B", "  ", "  ", "C"}},
      {"nothing at all", "", {}},
      {"lines ended by CR alone", "A\rB\r\fC\r", {"A", "B", "C"}},
      {"CR alone and CR LF mixed", "A\r\r\n\fB", {"A", "", "B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines;
    BrfFault fault;
    ASSERT_TRUE(ReadBrf(c.brf, 9, 2, lines, fault)) << fault.reason;
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(Brf, AOneCellLayoutIsFilledWithOneBlank) {
  Lines lines;
  BrfFault fault;
  ASSERT_TRUE(ReadBrf("\n\fD", 1, 3, lines, fault)) << fault.reason;
  // Two blanks would not fit a line of one cell, so the filler is a single blank here.
  EXPECT_EQ(lines, (Lines{"", " ", " ", "D"}));
}

TEST(Brf, WhatDoesNotFitIsNamedNeverCut) {
  // The layout is 4 cells by 2 lines. A column of 0 means that the whole line is at fault, as when
  // a page has one line too many.
  const struct {
    const char* name;
    std::string brf;
    BrfFault where;
  } cases[] = {
      {"a line longer than the layout", "A\r\nB\r\n\fABCDE\r\n", {2, 1, 5, ""}},
      {"a page longer than the layout", "A\r\nB\r\nC\r\n", {1, 3, 0, ""}},
      {"a control byte", "A\r\nB\tC\r\n", {1, 2, 2, ""}},
      {"a byte above ASCII", "\x82\xA0\r\n", {1, 1, 1, ""}},
      {"a NUL byte", std::string("A\r\nAB\0C\r\n", 8), {1, 2, 3, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines;
    BrfFault fault;
    EXPECT_FALSE(ReadBrf(c.brf, 4, 2, lines, fault));
    EXPECT_EQ(fault.page, c.where.page);
    EXPECT_EQ(fault.line, c.where.line);
    EXPECT_EQ(fault.column, c.where.column);
    // The reason column of the cases is not compared; any text will do.
    EXPECT_FALSE(fault.reason.empty());
  }
}

TEST(Brf, LongLinesWrapOnRequestWithinTheirPage) {
  Lines lines;
  BrfFault fault;
  ASSERT_TRUE(ReadBrf("ABCDEFGHIJ\r\nK\r\n\fL", 4, 4, lines, fault, true)) << fault.reason;
  // Ten cells wrap into 4, 4 and 2, and K takes the fourth and last line of page 1. L starts page
  // 2 because of the form feed.
  EXPECT_EQ(lines, (Lines{"ABCD", "EFGH", "IJ", "K", "L"}));
  // Wrapped lines still count against the page.
  EXPECT_FALSE(ReadBrf("ABCDEFGHIJ\r\nK\r\nL\r\n", 4, 4, lines, fault, true));
  EXPECT_EQ(fault.page, 1u);
  EXPECT_EQ(fault.line, 3u);
}

TEST(Brf, APagedFileSaysItsPageLength) {
  // 0 is the answer for text without page breaks and, below, for a first page without lines.
  EXPECT_EQ(BrfLinesPerPage("A\r\nB\r\nC\r\n"), 0u);
  EXPECT_EQ(BrfLinesPerPage("A\r\nB\r\n\fC\r\nD\r\nE\r\n\fF\r\n"), 3u);
  EXPECT_EQ(BrfLinesPerPage("A\rB\rC\r\fD"), 3u);
  EXPECT_EQ(BrfLinesPerPage("\f"), 0u);
}

TEST(Brf, MorePagesThanABookHoldsAreRefused) {
  std::string brf;
  for (int i = 0; i < 10000; ++i) brf += "A\r\n\f";
  brf += "B";
  Lines lines;
  BrfFault fault;
  EXPECT_FALSE(ReadBrf(brf, 4, 2, lines, fault));
  // The 10000 form feeds put B on page 10001, but reading stops at page 10000, the first one over
  // the limit that the reason names.
  EXPECT_EQ(fault.page, 10000u);
  EXPECT_NE(fault.reason.find("9999"), std::string::npos);
}

TEST(Brf, RoundTripKeepsEveryLine) {
  // Seven lines at 4 to a page leave the last page short, so reading adds no filler. End blanks,
  // an empty line and a line of two blanks must come back unchanged.
  Lines lines = {"  #A", "A B  ", "", "  ", "  #B", "_^\\", "C"};
  std::string brf;
  BrfFault fault;
  ASSERT_TRUE(WriteBrf(lines, 4, brf, fault));
  Lines back;
  ASSERT_TRUE(ReadBrf(brf, 6, 4, back, fault)) << fault.reason;
  EXPECT_EQ(back, lines);
}

TEST(VkaBook, RawLinesKeepWhatIsStored) {
  EXPECT_EQ(RawVkaLines("A  \r\n\r\nB\nC"), (Lines{"A  ", "", "B", "C"}));
  EXPECT_EQ(RawVkaLines(""), Lines{});
  VkaBook book;
  EXPECT_FALSE(ParseVkaBook(std::string(513, ' '), book));
}

// Written in pieces, nothing reaches the sink before every byte is known to
// be a cell, and a refused piece stops the writing with no fault named.
TEST(Brf, PiecesGoOutOnlyForWholeCellText) {
  // 5000 lines at 25 to a page are 200 pages. Each line is 14 bytes and its CR LF, so with 199
  // form feeds the text has 80199 bytes, enough to need more than one piece.
  Lines lines(5000, "ABCDEFGHIJ  #A");
  BrfFault fault;
  std::string joined;
  int pieces = 0;
  ASSERT_TRUE(WriteBrf(
      LinesOf(lines), 25,
      [&](std::string_view piece) {
        joined += piece;
        ++pieces;
        return true;
      },
      fault));
  std::string whole;
  ASSERT_TRUE(WriteBrf(lines, 25, whole, fault));
  EXPECT_EQ(joined, whole);
  EXPECT_GT(pieces, 1);

  lines.back() += "\x7F";
  bool reached = false;
  EXPECT_FALSE(WriteBrf(
      LinesOf(lines), 25, [&](std::string_view) { return reached = true; }, fault));
  // The bad byte is in the very last line, so an untouched sink shows that all lines are checked
  // before the first piece goes out.
  EXPECT_FALSE(reached);
  EXPECT_EQ(fault.page, 200u);

  lines.back().pop_back();
  EXPECT_FALSE(WriteBrf(
      LinesOf(lines), 25, [](std::string_view) { return false; }, fault));
  // The empty reason is how a caller tells a refused piece from a bad byte. The fault object is
  // the one used above, so nothing of the earlier fault may stay in it.
  EXPECT_TRUE(fault.reason.empty());
}

// The lines as views are the lines as strings: CR and NUL dropped, empty
// lines made two blanks, end blanks trimmed, page lines apart.
TEST(VkaBook, LineViewsAreTheEditorsLines) {
  // The body with a NUL is given its length, as the string would otherwise end at that NUL.
  const std::string bodies[] = {"A  \r\n\r\nB\nC", std::string("X\0Y\r\n \r\nZ\rW  \r\n", 16),
                                "P\r\nQ\r\nR\r\nS\r\nT\r\n", ""};
  for (const std::string& body : bodies) {
    for (bool page_lines : {false, true}) {
      LineList lines, pages;
      SplitVkaLines(body, 2, page_lines, lines, pages);
      ViewLines line_views, page_views;
      // The views point into body, which has to live as long as they are compared.
      SplitVkaLineViews(body, 2, page_lines, line_views, page_views);
      ASSERT_EQ(line_views.size(), lines.size()) << body;
      ASSERT_EQ(page_views.size(), pages.size()) << body;
      for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(line_views[i], lines[i]) << body;
      for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(page_views[i], pages[i]) << body;
    }
  }
  EXPECT_EQ(RawVkaLineViews("A  \r\n\r\nB\nC"),
            (std::vector<std::string_view>{"A  ", "", "B", "C"}));
}

}  // namespace
}  // namespace rovo::testing
