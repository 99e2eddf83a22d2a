/*
 * Runs each caret jump on a small document and compares column, row and top line afterwards. The
 * top line matters because a jump can reach the right line either by moving the caret's row or by
 * scrolling. The narrow shapes, down to three screen rows, force the scrolling paths, and the page
 * jumps are also checked for the edge they record.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/caret_jumps.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

using Lines = std::vector<std::string>;

// The 31-cell case meets the limit of the last column, since 31 + 1 would fall outside a 32-cell
// line. Blank and empty lines both give 0.
TEST(LineEndColumn, TwoCellsAfterTheTextWithinTheLine) {
  const struct {
    std::string line;
    unsigned column;
  } cases[] = {
      {std::string(31, 'A'), 31}, {std::string(10, 'A'), 11}, {"AB   ", 3}, {"   ", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DocumentFixture f;
    f.Set({32, 22, false, 20}, {c.line});
    EXPECT_EQ(LineEndColumn(f.document, 0), c.column);
  }
  DocumentFixture f;
  f.Set({32, 22, false, 20}, {"A"});
  // Row 5 lies past the one-line document.
  EXPECT_EQ(LineEndColumn(f.document, 5), 0u);
}

// A third number in a Caret is the window's top line; left out, it is 0.
struct JumpCase {
  const char* name;
  Caret caret;
  Caret after;
};

TEST(WordJumps, WordLeftSessions) {
  const JumpCase cases[] = {
      {"inside a word to its start", {4, 1}, {3, 1}},
      {"from a word start to the previous word", {3, 1}, {0, 1}},
      {"from a blank to the start of the word before", {5, 1}, {3, 1}},
      {"past the line end to the last word", {7, 1}, {6, 1}},
      {"at column 0 into the previous line's last word", {0, 2}, {6, 1}},
      {"at the document start nothing moves", {0, 0}, {0, 0}},
      {"at column 0 of the top row the window scrolls", {0, 0, 2}, {6, 0, 1}},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    // In the last case the caret is on "GH" at row 0 with top 2. Row 0 cannot go up, so the window
    // moves to top 1 and the caret lands on "EF" at column 6.
    f.Set({8, 22, false, 20}, {"XY", "AB CD EF", "GH"}, c.caret);
    WordLeft(f.document);
    EXPECT_EQ(f.Where(), c.after);
  }
}

TEST(WordJumps, WordRightSessions) {
  const JumpCase cases[] = {
      {"to the next word", {0, 1}, {3, 1}},
      {"from a blank to the next word", {2, 1}, {3, 1}},
      {"from the last word to the next line", {6, 1}, {0, 2}},
      {"past the page line", {0, 2}, {0, 4}},
      {"at the document end nothing moves", {0, 4}, {0, 4}},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set({8, 3, true, 20}, {"#A", "AB CD EF", "GH", "#B", "IJ"}, c.caret);
    WordRight(f.document);
    EXPECT_EQ(f.Where(), c.after);
  }
}

TEST(PageJumps, TopAndBottomOfThePage) {
  // Pages of five lines, the last one partial (lines 10 and 11).
  const Lines lines = {"#A", "A1", "A2", "A3", "A4", "#B", "B1", "B2", "B3", "B4", "#C", "C1"};
  const struct {
    const char* name;
    int rows;
    Caret caret;
    void (*jump)(BrailleDocument&);
    Caret after;
    // PageTop records 1 and PageBottom 0; ScreenBottom records nothing, so its 0 is the state the
    // document started with.
    int toggle;
  } cases[] = {
      {"top of the page", 20, {1, 2, 5}, PageTop, {0, 1, 5}, 1},
      {"bottom of a full page", 20, {1, 2, 5}, PageBottom, {3, 4, 5}, 0},
      {"bottom of a page longer than the screen", 3, {1, 1, 5}, PageBottom, {3, 2, 7}, 0},
      {"bottom of the partial last page", 20, {0, 1, 10}, PageBottom, {3, 1, 10}, 0},
      {"screen bottom", 3, {0, 0, 1}, ScreenBottom, {3, 2, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set({8, 5, true, c.rows}, lines, c.caret);
    c.jump(f.document);
    EXPECT_EQ(f.Where(), c.after);
    EXPECT_EQ(f.document.PageEdgeToggle(), c.toggle);
  }
}

TEST(PageJumps, EdgeToggleAlternates) {
  DocumentFixture f;
  // The recorded edge starts at 0, so the first toggle goes to the top, row 1 below the page line.
  // The second goes to "A4" on row 4, and the third returns to the top.
  f.Set({8, 5, true, 20}, {"#A", "A1", "A2", "A3", "A4", "#B", "B1"}, {0, 2});
  PageEdgeToggle(f.document);
  EXPECT_EQ(f.Where(), (Caret{0, 1, 0}));
  PageEdgeToggle(f.document);
  EXPECT_EQ(f.Where(), (Caret{3, 4, 0}));
  PageEdgeToggle(f.document);
  EXPECT_EQ(f.Where(), (Caret{0, 1, 0}));
}

}  // namespace
}  // namespace rovo::testing
