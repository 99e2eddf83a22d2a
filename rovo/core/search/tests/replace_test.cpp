// Replace runs on small books: the book before, the string to replace and
// its replacement, the book and the number of replacements after.
#include <gtest/gtest.h>

#include <deque>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/search/replace.h"

namespace rovo::search {
namespace {

using rovo::testing::Caret;
using rovo::testing::DocumentFixture;
using rovo::testing::Lines;
using rovo::testing::Shape;

// The first number is the line width of eight cells: XA with A replaced by nine Bs makes ten
// cells, which come out as eight and two.
const Shape kPlain{8, 22, false, 20};
// Three lines make a page and the first of them is its page line, so P, A, B is one page line and
// two body lines.
const Shape kPaged{8, 3, true, 20};

struct RunCase {
  const char* name;
  Shape shape;
  Lines lines;
  std::string s, t;
  Lines after;
  // Counts hits replaced, not cells that survive: PP with P to QQQQQ would be ten cells, is cut to
  // eight, and still adds two to the count.
  int count;
};

// clang-format off
const RunCase kRuns[] = {
    {"a hit at the very start of the book is replaced", kPlain, {"AB", "AB"}, "A", "C", {"CB", "CB"}, 2},
    {"inserted cells are not searched again", kPlain, {"X", "AAA"}, "A", "BB", {"X", "BBBBBB"}, 3},
    {"a replacement that contains the string", kPlain, {"A", "A"}, "A", "AA", {"AA", "AA"}, 2},
    {"an empty replacement removes every hit", kPlain, {"AAB", "XAYA"}, "A", "", {"B", "XY"}, 4},
    {"trailing blanks of a changed line go", kPlain, {"B A", "C"}, "A", " ", {"B", "C"}, 1},
    {"a grown body line re-flows its paragraph", kPlain, {"AAA BBB", "CCC"}, "BBB", "BBBBB", {"AAA", "BBBBB", "CCC"}, 1},
    {"hits moved by the re-flow are still replaced", kPlain, {"A A A A"}, "A", "AA", {"AA AA AA", "AA"}, 4},
    {"a new paragraph after a re-flow is left alone", kPlain, {"AAA BBB", " CCC BBB"}, "BBB", "BBBBB", {"AAA", "BBBBB", " CCC", "BBBBB"}, 2},
    {"a grown page line is cut", kPaged, {"PP", "P"}, "P", "QQQQQ", {"QQQQQQQQ", "QQQQQ"}, 3},
    {"a word longer than a line breaks at the width", kPlain, {"XA"}, "A", "BBBBBBBBB", {"XBBBBBBB", "BB"}, 1},
    {"an empty book", kPlain, {"  ", "  ", "  "}, "A", "B", {"  ", "  ", "  "}, 0},
    {"a string of blanks", kPlain, {"A  B", "  "}, "  ", "C", {"ACB", "C"}, 2},
};
// clang-format on

TEST(ReplaceAll, BooksAfterTheRun) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    // The caret starts on the second row, so the hit in the first cell of the book is replaced
    // only if the run ignores where the caret stands.
    f.Set(c.shape, c.lines, {3, 1, 0});
    // Without hooks no question is asked and each hit is replaced.
    EXPECT_EQ(RunReplace(f.document, c.s, c.t, {}), c.count);
    EXPECT_EQ(f.Lines(), c.after);
  }
}

TEST(ReplaceAll, ABookWithoutItsLastPageLineGetsNoStrayLines) {
  DocumentFixture f;
  f.Set(kPaged, {"P", "A", "B"});
  f.document.body().push_back("C");  // its page line is missing
  EXPECT_EQ(RunReplace(f.document, "C", "D", {}), 1);
  EXPECT_EQ(f.document.body()[2], "D");
  // C is the third body line and would belong to a second page; the run must reach and change it
  // without creating that page's line.
  EXPECT_EQ(f.document.page_lines().size(), 1u);
  EXPECT_EQ(RunReplace(f.document, "Z", "Y", {}), 0);
  EXPECT_EQ(f.document.page_lines().size(), 1u);
  EXPECT_EQ(f.document.body().size(), 3u);
}

TEST(ReplaceOneByOne, EachAnswerDoesWhatItSays) {
  DocumentFixture f;
  f.Set(kPlain, {"A", "A", "A", "A"});
  // One answer per expected question; the callback pops from the front without a check, so another
  // hit to ask about needs another answer here.
  std::deque<HitAnswer> answers = {HitAnswer::kReplace, HitAnswer::kSkip, HitAnswer::kReplace,
                                   HitAnswer::kStop};
  std::vector<size_t> asked_at;
  int replaced = 0;
  ReplaceHooks hooks;
  hooks.ask = [&] {
    // Recording the caret line inside the callback shows that the caret has already moved to the
    // hit when the question comes.
    asked_at.push_back(f.document.CaretLine());
    HitAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  };
  hooks.replaced = [&] { ++replaced; };
  // The stop at the fourth hit leaves it as it is, and neither it nor the skip counts.
  EXPECT_EQ(RunReplace(f.document, "A", "B", hooks), 2);
  EXPECT_EQ(f.Lines(), (Lines{"B", "A", "B", "A"}));
  EXPECT_EQ(asked_at, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(replaced, 2);
}

struct CaretCase {
  const char* name;
  Shape shape;
  Lines lines;
  Caret caret;  // on the hit
  std::string s, t;
  Lines after;
  Caret caret_after;
};

// clang-format off
const CaretCase kCarets[] = {
    {"on the last cell of the replacement", kPlain, {"XAY"}, {1, 0, 0}, "A", "BBB", {"XBBBY"}, {3, 0, 0}},
    {"an empty replacement leaves the caret where the hit began", kPlain, {"XAY"}, {1, 0, 0}, "A", "", {"XY"}, {1, 0, 0}},
    {"before the break the caret stays on its row", kPlain, {"XA CCCCC"}, {1, 0, 0}, "A", "AAA", {"XAAA", "CCCCC"}, {3, 0, 0}},
    {"after the break the caret follows to the next row", kPlain, {"XX CCCCA"}, {7, 0, 0}, "A", "BB", {"XX", "CCCCBB"}, {5, 1, 0}},
    {"without a blank the caret follows its cell", kPlain, {"AAAAAAAA"}, {7, 0, 0}, "A", "BB", {"AAAAAAAB", "B"}, {0, 1, 0}},
    {"on the last screen row the window scrolls", {8, 22, false, 2}, {"X", "XX CCCCA"}, {7, 1, 0}, "A", "BB", {"X", "XX", "CCCCBB"}, {5, 1, 1}},
    {"the caret steps over a page line", {8, 3, true, 20}, {"P", "X", "XX CCCCA"}, {7, 2, 0}, "A", "BB", {"P", "X", "XX", "", "CCCCBB"}, {5, 4, 0}},
};
// clang-format on

TEST(ReplaceAtCaret, TheCaretEndsOnTheLastCellOfTheReplacement) {
  for (const CaretCase& c : kCarets) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set(c.shape, c.lines, c.caret);
    EXPECT_TRUE(ReplaceAtCaret(f.document, c.s, c.t).ok);
    EXPECT_EQ(f.Lines(), c.after);
    EXPECT_EQ(f.Where(), c.caret_after);
  }
}

}  // namespace
}  // namespace rovo::search
