// The data check over small documents: lines, the caret the check starts
// after, and the cell it reports.
#include <gtest/gtest.h>

#include "rovo/core/check/check_rules.h"
#include "rovo/core/check/data_check.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

struct CheckCase {
  const char* name;
  int level;
  Lines lines;
  bool passed;
  unsigned column = 0;
  size_t line = 0;
};

// A full first line the caret starts on, so every line below is walked from
// its start. cpl 16.
const std::string kFirst = "ABCDEFGHIJKLMNOP";
// clang-format off
const CheckCase kCases[] = {
    {"line indented by one blank", 0, {kFirst, " AB"}, false, 0, 1},
    {"line indented by two blanks", 0, {kFirst, "  AB"}, true},
    {"period, two blanks, text", 0, {kFirst, "A4  B"}, true},
    {"period, one blank, text", 0, {kFirst, "A4 B"}, false, 1, 1},
    {"period, three blanks, text", 0, {kFirst, "A4   B"}, false, 1, 1},
    {"period, blanks to the end", 0, {kFirst, "A4   "}, true},
    {"period inside a number", 0, {kFirst, "#A4B"}, true},
    {"number sign and a digit", 0, {kFirst, "#A"}, true},
    {"number sign and a kana", 0, {kFirst, "#K"}, false, 0, 1},
    {"number sign at the line end", 0, {kFirst, "A #"}, true},
    {"letter sign, one blank, text", 0, {kFirst, "*; K"}, true},
    {"letter sign, two blanks, text", 0, {kFirst, "*;  K"}, false, 1, 1},
    {"voicing mark before a kana it voices", 0, {kFirst, "\"*"}, true},
    {"voicing mark before a vowel", 0, {kFirst, "\"A"}, false, 0, 1},
    {"particle ha at a word end", 0, {kFirst, "*U K"}, false, 1, 1},
    {"ha inside a word", 0, {kFirst, "*UK"}, true},
    {"he after a voicing mark", 0, {kFirst, "\"& K"}, true},
    {"u after ku at level 0", 0, {kFirst, "%C"}, true},
    {"u after ku at level 1", 1, {kFirst, "%C"}, false, 1, 1},
    {"long vowel after ka at level 1", 1, {kFirst, "*3"}, true},
    {"long vowel after ka at level 2", 2, {kFirst, "*3"}, false, 1, 1},
    {"word would have fitted on the previous line", 0,
     {kFirst, "ABCDEFGH        ", "KLMNO P"}, false, 8, 1},
    {"word too long for the previous line", 0,
     {kFirst, "ABCDEFGH        ", "KLMNOPQR"}, true},
    {"short line before a word that fits", 0, {kFirst, "ABCDEFGH", "KLMNO"}, false, 8, 1},
    {"next line starts a paragraph", 0, {kFirst, "ABCDEFGH", "  KLMNO"}, true},
};
// clang-format on

TEST(DataCheck, FindsTheFirstFault) {
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    // With the caret at column 0 the walk begins at column 1 of kFirst, which breaks no rule
    // itself, so a reported cell belongs to the lines below it.
    f.Set({16, 22, false, 20}, c.lines, {0, 0});
    f.options.SetDataCheckLevel(c.level);
    DataCheckResult result = DataCheck(f.document).Run();
    EXPECT_EQ(result.passed, c.passed);
    if (!c.passed) {
      EXPECT_EQ(result.error_column, c.column);
      EXPECT_EQ(result.error_body_line, c.line);
    }
  }
}

TEST(DataCheck, RunningAgainGoesOnToTheNextFault) {
  DocumentFixture f;
  f.Set({16, 22, false, 20}, {kFirst, "#K A4 B", "  \"A"}, {0, 0});
  std::vector<std::pair<unsigned, size_t>> found;
  // The bound is one more than the faults expected, so a walk that kept reporting one cell would
  // fail the comparison below instead of looping for ever.
  for (int run = 0; run < 4; ++run) {
    DataCheckResult result = DataCheck(f.document).Run();
    if (result.passed) break;
    found.push_back({result.error_column, result.error_body_line});
    ShowCheckError(f.document, result);
  }
  EXPECT_EQ(found, (std::vector<std::pair<unsigned, size_t>>{{0, 1}, {4, 1}, {2, 2}}));
}

TEST(DataCheck, StartsAfterTheCaret) {
  struct Case {
    const char* name;
    Shape shape;
    Lines lines;
    Caret caret;
    size_t body_line;
    unsigned column;
  } cases[] = {
      {"next cell of the caret line", {16, 22, false, 20}, {"ABC", "D"}, {1, 0}, 0, 2},
      {"caret past a short line's end", {16, 22, false, 20}, {"ABC", "D"}, {8, 0}, 1, 0},
      {"caret at the last column", {16, 22, false, 20}, {"ABC", "D"}, {16, 0}, 1, 0},
      {"caret on a page line", {16, 4, true, 20}, {"", "ABC", "D"}, {3, 0}, 0, 0},
      {"caret below a page line", {16, 4, true, 20}, {"", "ABC", "D"}, {1, 1}, 0, 2},
      {"only blanks after the caret on a full line",
       {4, 22, false, 20},
       {"AB  ", "C"},
       {2, 0},
       1,
       0},
  };
  for (const Case& c : cases) {
    DocumentFixture f;
    f.Set(c.shape, c.lines, c.caret);
    DataCheck::Start start = DataCheck(f.document).StartPosition();
    EXPECT_EQ(start.body_line, c.body_line) << c.name;
    EXPECT_EQ(start.column, c.column) << c.name;
  }
}

// The check passes over cells no rule looks at: every such cell, between
// any two cells or at the line's end (a blank only with text after it),
// passes both tests at every level.
TEST(DataCheck, CellsNoRuleLooksAtPassWherever) {
  std::string cells;
  for (int c = 0x20; c <= 0x5F; ++c) cells.push_back(static_cast<char>(c));
  for (char c : cells) {
    if (check::RuleLooksAt(c)) continue;
    for (char before : cells) {
      // The added NUL is no cell; it stands for nothing following, and the line is then left
      // ending at the tested cell.
      for (char after : cells + '\0') {
        // Text follows the cell: itself, or the line's last word.
        if (c == ' ' && after == '\0') continue;
        // The tested cell is at index 2 in every line built here, which is the column passed to
        // both checks below.
        std::string line = std::string("A") + before + c;
        if (after != '\0') line += std::string(1, after) + " B";
        for (int level = 0; level <= 2; ++level) {
          ASSERT_TRUE(check::CellPasses(line, 2, level)) << line << " level " << level;
        }
        // The line has at most 6 cells, so a blank and the 5 of KLMNO would still fit in 16; the
        // wrap rule must nevertheless not report this cell. It takes no level, so once per line is
        // enough.
        ASSERT_TRUE(check::WrapPasses(line, 2, "KLMNO", 16)) << line;
      }
    }
  }
}

}  // namespace
}  // namespace rovo::testing
