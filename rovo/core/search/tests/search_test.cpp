// Searches on small books: the book and caret before, what is searched, the
// caret and window after; a search that finds nothing changes nothing.
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/search/search.h"

namespace rovo::search {
namespace {

using rovo::testing::Caret;
using rovo::testing::DocumentFixture;
using rovo::testing::Lines;
using rovo::testing::Shape;

// No page lines here, so line numbers in the book and in its body agree.
const Shape kPlain{8, 22, false, 20};
const Shape kPaged{8, 3, true, 20};

enum class Way { kForward, kBackward };

struct SearchCase {
  const char* name;
  Shape shape;
  Lines lines;
  // Column, window row, top line of the window; row plus top gives the book line.
  Caret caret;
  Way way;
  // An empty string looks for a blank line among the body lines, and the caret then goes to that
  // line's end: column 2 on a line of two blanks.
  std::string s;
  bool found;
  Caret after;  // the caret before when nothing is found
};

// clang-format off
const SearchCase kSearches[] = {
    {"forwards the scan starts after the caret", kPlain, {"XABYAB"}, {1, 0, 0}, Way::kForward, "AB", true, {4, 0, 0}},
    {"forwards a hit at the caret is passed over", kPlain, {"XABYAB"}, {4, 0, 0}, Way::kForward, "AB", false, {4, 0, 0}},
    {"backwards a hit may end on the caret", kPlain, {"XABYAB"}, {5, 0, 0}, Way::kBackward, "AB", true, {4, 0, 0}},
    {"backwards from the hit's start finds the one before", kPlain, {"XABYAB"}, {4, 0, 0}, Way::kBackward, "AB", true, {1, 0, 0}},
    {"backwards a caret past the end counts from the end", kPlain, {"XAB"}, {7, 0, 0}, Way::kBackward, "AB", true, {1, 0, 0}},
    {"backwards a hit never runs past the line end", kPlain, {"XA", "ABA"}, {0, 1, 0}, Way::kBackward, "AB", false, {0, 1, 0}},
    {"a hit on a later line shows in the caret's row", kPlain, {"X", "Y", "Z", "QAB"}, {0, 1, 0}, Way::kForward, "AB", true, {1, 1, 2}},
    {"the next line is scanned from its start", kPlain, {"AB", "AB"}, {0, 0, 0}, Way::kForward, "AB", true, {0, 0, 1}},
    {"a caret at the line width scans the next line", kPlain, {"ABABABAB", "AB"}, {7, 0, 0}, Way::kForward, "AB", true, {0, 0, 1}},
    {"no wrap-around at the end", kPlain, {"AB", "CD"}, {0, 1, 0}, Way::kForward, "AB", false, {0, 1, 0}},
    {"no wrap-around at the start", kPlain, {"CD", "AB"}, {0, 0, 0}, Way::kBackward, "AB", false, {0, 0, 0}},
    {"backwards above the window's top: the window goes to the top", kPlain, {"AB", "C", "D", "E", "F"}, {0, 1, 3}, Way::kBackward, "AB", true, {0, 0, 0}},
    {"backwards within reach of the top: the row stays", kPlain, {"C", "D", "AB", "E", "F"}, {0, 1, 3}, Way::kBackward, "AB", true, {0, 1, 1}},
    {"page lines are searched too", kPaged, {"PAB", "C", "D", "QAB", "E"}, {0, 1, 0}, Way::kForward, "AB", true, {1, 1, 2}},
    {"an empty string finds the next blank line", kPlain, {"A", "  ", "B", "   "}, {0, 0, 0}, Way::kForward, "", true, {2, 0, 1}},
    {"an empty string never finds the caret line", kPlain, {"  ", "A"}, {0, 0, 0}, Way::kForward, "", false, {0, 0, 0}},
    {"an empty string skips page lines", kPaged, {"  ", "A", "B", "  ", "C", ""}, {0, 1, 0}, Way::kForward, "", true, {0, 1, 4}},
    {"an empty string backwards skips page lines", kPaged, {"  ", "   ", "A", "  ", "C", "D"}, {0, 2, 3}, Way::kBackward, "", true, {3, 1, 0}},
};
// clang-format on

TEST(Search, HitColumnsWindowAndEnds) {
  for (const SearchCase& c : kSearches) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set(c.shape, c.lines, c.caret);
    const bool found =
        c.way == Way::kForward ? SearchForward(f.document, c.s) : SearchBackward(f.document, c.s);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(f.Where(), c.after);
    // A search may move only the caret and the window; the book must come out line for line as it
    // went in.
    EXPECT_EQ(f.Lines(), c.lines);
  }
}

TEST(Search, IncludingTheCaretCellFindsAHitThere) {
  DocumentFixture f;
  f.Set(kPlain, {"AB", "AB"}, {0, 0, 0});
  EXPECT_TRUE(SearchForward(f.document, "AB", FromCaret::kIncluding));
  EXPECT_EQ(f.Where(), (Caret{0, 0, 0}));
}

TEST(Search, ABookWithoutItsLastPageLineGetsNoStrayLines) {
  // Two full pages and the page line of a third that holds no body line.
  DocumentFixture f;
  f.Set(kPaged, {"P", "A", "B", "Q", "C", "D"}, {0, 1, 0});
  // Neither string has a hit here, so each of the four searches runs to the end of the book in its
  // direction, where looking past the last line must not add one.
  for (Way way : {Way::kForward, Way::kBackward}) {
    for (const std::string s : {"Z", ""}) {
      way == Way::kForward ? SearchForward(f.document, s) : SearchBackward(f.document, s);
      EXPECT_EQ(f.document.page_lines().size(), 2u);
      EXPECT_EQ(f.document.body().size(), 4u);
    }
  }
  // A page line missing in the middle reads as blanks and is searched past.
  f.Set(kPaged, {"P", "A", "B"}, {0, 1, 0});
  f.document.body().push_back("AB");
  EXPECT_TRUE(SearchForward(f.document, "AB"));
  EXPECT_EQ(f.Where(), (Caret{0, 1, 3}));
  // Searching past the gap must not fill it in.
  EXPECT_EQ(f.document.page_lines().size(), 1u);
}

enum class Heading { kTitle, kSentence };

struct HeadingCase {
  const char* name;
  Shape shape;
  Lines lines;
  Caret caret;
  Way way;
  Heading heading;
  // False also covers a heading the caret stands on: a caret at column 6 of a four-cell line
  // counts as column 3, where the title starts, and no title lies before it.
  bool found;
  Caret after;
};

// Title column 3, sentence-head column 2.
// clang-format off
const HeadingCase kHeadings[] = {
    {"three blanks make a title", kPlain, {"A", "  B", "   C"}, {0, 0, 0}, Way::kForward, Heading::kTitle, true, {3, 0, 2}},
    {"two blanks make a sentence start", kPlain, {"A", "  B", "   C"}, {0, 0, 0}, Way::kForward, Heading::kSentence, true, {2, 0, 1}},
    {"a deeper indent is still a title", kPlain, {"A", "     C"}, {0, 0, 0}, Way::kForward, Heading::kTitle, true, {5, 0, 1}},
    {"three blanks are no sentence start", kPlain, {"A", "   C"}, {0, 0, 0}, Way::kForward, Heading::kSentence, false, {0, 0, 0}},
    {"blank lines are neither", kPlain, {"A", "      "}, {0, 0, 0}, Way::kForward, Heading::kTitle, false, {0, 0, 0}},
    {"forwards the caret line counts after the caret", kPlain, {"   C"}, {1, 0, 0}, Way::kForward, Heading::kTitle, true, {3, 0, 0}},
    {"forwards not at or before the caret", kPlain, {"   C"}, {3, 0, 0}, Way::kForward, Heading::kTitle, false, {3, 0, 0}},
    {"backwards the caret line counts before the caret", kPlain, {"   CD"}, {6, 0, 0}, Way::kBackward, Heading::kTitle, true, {3, 0, 0}},
    {"backwards the caret column is clamped to the last cell", kPlain, {"   C"}, {6, 0, 0}, Way::kBackward, Heading::kTitle, false, {6, 0, 0}},
    {"backwards above the caret row: the window goes to the top", kPlain, {"X", "  B", "Y", "Z"}, {0, 2, 1}, Way::kBackward, Heading::kSentence, true, {2, 1, 0}},
    {"backwards within the screen: the line shows in the caret row", kPlain, {"X", "Y", "  B", "Z", "W"}, {0, 1, 3}, Way::kBackward, Heading::kSentence, true, {2, 1, 1}},
    {"page lines are skipped", kPaged, {"   P", "A", "B", "   Q", "C", "   D"}, {0, 1, 0}, Way::kForward, Heading::kTitle, true, {3, 1, 4}},
    {"page lines are skipped backwards", kPaged, {"   P", "A", "B", "   Q", "C"}, {0, 1, 3}, Way::kBackward, Heading::kTitle, false, {0, 1, 3}},
};
// clang-format on

TEST(HeadingSearch, TitlesAndSentenceStartsByIndent) {
  for (const HeadingCase& c : kHeadings) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    // The two limits work differently: an indent of 3 or more is a title, but only exactly 2 is a
    // sentence start, so five blanks make a title and three make no sentence start.
    f.options.SetTitleColumn(3);
    f.options.SetSentenceHeadColumn(2);
    f.Set(c.shape, c.lines, c.caret);
    bool found = false;
    if (c.heading == Heading::kTitle) {
      found = c.way == Way::kForward ? TitleForward(f.document) : TitleBackward(f.document);
    } else {
      found = c.way == Way::kForward ? SentenceForward(f.document) : SentenceBackward(f.document);
    }
    EXPECT_EQ(found, c.found);
    // Checked for failures too, where the expected caret repeats the starting one.
    EXPECT_EQ(f.Where(), c.after);
  }
}

}  // namespace
}  // namespace rovo::search
