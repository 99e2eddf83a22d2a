/*
 * Checks line splitting, the move to the next line start, blank-line insertion and alignment by
 * comparing the whole text and the caret after a call. The table cases give a page shape, the
 * lines and caret before, and the lines and caret after; the other tests set up a fixture
 * themselves. A caret is written as column, screen row and, where it matters, the line at the top
 * of the window. Refused operations are checked for leaving the text as it was.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/line_ops.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

TEST(SplitLine, EditingSessions) {
  const Session cases[] = {
      {"cut at the caret", kPlain, {"AB CD"}, {3, 0}, {"AB", "CD"}, {0, 1}},
      {"at column 0 the line moves down whole", kPlain, {"ABCD"}, {0, 0}, {"", "ABCD"}, {0, 1}},
      {"past the end an empty line follows", kPlain, {"AB"}, {5, 0}, {"AB", ""}, {0, 1}},
      {"the caret skips the page line the split pushed down",
       kPaged,
       {"#A", "AB", "CD"},
       {1, 2},
       {"#A", "AB", "C", "", "D"},
       {0, 4}},
      {"on the last screen row the window scrolls",
       {8, 22, false, 2},
       {"A", "BC"},
       {1, 1},
       {"A", "B", "C"},
       {0, 1, 1}},
  };
  for (const Session& c : cases)
    ExpectSession(c, [](BrailleDocument& d) { return SplitLine(d).ok; });
}

TEST(NextLineStart, EditingSessions) {
  const Session cases[] = {
      {"moves to the next line start without splitting",
       kPlain,
       {"AB", "CD"},
       {1, 0},
       {"AB", "CD"},
       {0, 1}},
      {"on the last line a blank line is added", kPlain, {"AB"}, {1, 0}, {"AB", "  "}, {0, 1}},
      {"a new page brings its page line and the caret skips it",
       kPaged,
       {"#A", "AB", "CD"},
       {1, 2},
       {"#A", "AB", "CD", "  ", "  "},
       {0, 4}},
      {"on the last screen row the window scrolls",
       {8, 22, false, 2},
       {"A", "B", "C"},
       {0, 1},
       {"A", "B", "C"},
       {0, 1, 1}},
  };
  for (const Session& c : cases)
    ExpectSession(c, [](BrailleDocument& d) { return NextLineStart(d).ok; });
}

TEST(InsertLine, InsertsABlankLineAboveTheCaret) {
  DocumentFixture f;
  f.Set(kPaged, {"#A", "AB", "CD"}, {1, 2});
  EXPECT_TRUE(InsertLine(f.document));
  EXPECT_EQ(f.Lines(), (Lines{"#A", "AB", "  ", "", "CD"}));
  EXPECT_EQ(f.Where(), (Caret{0, 2}));
}

TEST(InsertLine, RefusedOnAPageLine) {
  DocumentFixture f;
  f.Set(kPaged, {"#A", "AB"}, {0, 0});
  EXPECT_FALSE(InsertLine(f.document));
  EXPECT_EQ(f.Lines(), (Lines{"#A", "AB"}));
}

TEST(AlignLine, PlacesTheCoreByTheCaretColumn) {
  const std::string core = "ABCDEFGHIJ";
  const struct {
    AlignMode mode;
    unsigned column;
    int blanks;  // -1: does not fit, the line stays
  } cases[] = {
      {AlignMode::kCentre, 5, 11}, {AlignMode::kCentre, 20, 5}, {AlignMode::kCentre, 16, 3},
      {AlignMode::kRight, 5, 22},  {AlignMode::kRight, 20, 11}, {AlignMode::kRight, 16, 7},
      {AlignMode::kLeft, 5, 5},    {AlignMode::kLeft, 20, 0},   {AlignMode::kLeft, 15, 15},
  };
  // With a width of 32 and a core of 10 cells, a caret at column 5 centres in the full width, (32
  // - 10) / 2 = 11 blanks. A caret at column 20 becomes the right edge instead: centring gives (20
  // - 10) / 2 = 5, and right alignment gives 11, which puts the last cell on column 20.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << static_cast<int>(c.mode) << " col " << c.column);
    DocumentFixture f;
    f.Set({32, 22, false, 20}, {"   " + core + "  ", "NEXT"}, {c.column, 0});
    EXPECT_TRUE(AlignLine(f.document, c.mode));
    EXPECT_EQ(f.Lines()[0], std::string(c.blanks, ' ') + core);
    EXPECT_EQ(f.Where(), (Caret{c.column, 1}));
  }
}

TEST(AlignLine, CoreThatDoesNotFitLeavesTheLine) {
  const struct {
    AlignMode mode;
    unsigned column;
    std::string line;
  } cases[] = {
      {AlignMode::kCentre, 16, std::string(20, 'A')},
      {AlignMode::kRight, 16, std::string(20, 'A')},
      {AlignMode::kLeft, 10, std::string(25, 'A')},
      {AlignMode::kCentre, 3, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DocumentFixture f;
    f.Set({32, 22, false, 20}, {c.line, "NEXT"}, {c.column, 0});
    EXPECT_FALSE(AlignLine(f.document, c.mode));
    EXPECT_EQ(f.Lines()[0], c.line);
    // The caret moves down a row even when the line is refused.
    EXPECT_EQ(f.document.CursorRow(), 1u);
  }
}

}  // namespace
}  // namespace rovo::testing
