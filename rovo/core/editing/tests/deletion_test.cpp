/*
 * Checks Backspace through a table of sessions, each giving lines and caret before and after, and
 * through a second table of places where it must refuse. The sessions cover removing a cell,
 * moving over blanks, joining lines and pulling words up from below. DeleteCell gets one test, as
 * it is a caret step followed by Backspace.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/backspace.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

// An empty deleted value means that Backspace succeeded by moving the caret alone, which differs
// from a refusal.
struct BackspaceCase {
  Session session;
  std::optional<char> deleted;
};

// clang-format off
const BackspaceCase kBackspaceCases[] = {
    {{"removes the cell before the caret", kPlain,
      {"ABC"}, {2, 0}, {"AC"}, {1, 0}}, 'B'},
    {{"a line of blanks goes when another line follows", kPlain,
      {"AB", "   ", "CD"}, {2, 1}, {"AB", "CD"}, {0, 1}}, ' '},
    {{"the last line stays even when blank", kPlain,
      {"AB", "  "}, {1, 1}, {"AB", "  "}, {0, 1}}, ' '},
    {{"after trailing blanks only the caret moves", kPlain,
      {"AB   "}, {5, 0}, {"AB   "}, {2, 0}}, std::nullopt},
    {{"a word of the next line moves up into the freed space", kPlain,
      {"ABCDE F", "G HI"}, {5, 0}, {"ABCD F G", "HI"}, {4, 0}}, 'E'},
    {{"an emptied line goes and pulling goes on", kPlain,
      {"ABCDE F", "G", "HI", "  X"}, {5, 0}, {"ABCD F G", "HI", "  X"}, {4, 0}}, 'E'},
    {{"a new paragraph is not pulled up", kPlain,
      {"ABCDE", "  GH"}, {5, 0}, {"ABCD", "  GH"}, {4, 0}}, 'E'},
    {{"at a paragraph start the caret only moves up", kPlain,
      {"ABC", " DEF"}, {0, 1}, {"ABC", " DEF"}, {3, 0}}, std::nullopt},
    {{"at a paragraph start after a full line its last cell is blanked", kPlain,
      {"ABCDEFGH", " X"}, {0, 1}, {"ABCDEFG ", " X"}, {7, 0}}, 'H'},
    {{"a continuation line joins the line above", kPlain,
      {"AB", "CD EF"}, {0, 1}, {"AB CD EF"}, {2, 0}}, ' '},
    {{"joining across a page line", kPaged,
      {"#A", "AB", "CD", "#B", "EF"}, {0, 4}, {"#A", "AB", "CD EF"}, {2, 2}}, ' '},
    {{"scrolls up from the top screen row", {8, 22, false, 2},
      {"A", "AB", "CD"}, {0, 0, 2}, {"A", "AB CD"}, {2, 0, 1}}, ' '},
};
// clang-format on

TEST(Backspace, EditingSessions) {
  // Lines hold eight cells, which decides how much is pulled up. Deleting E from "ABCDE F" leaves
  // six cells, so a blank and "G" fill the line exactly and "HI" stays below. Likewise "AB", a
  // blank and "CD EF" just fit when lines are joined, and the joining blank is reported as the
  // deleted cell.
  for (const BackspaceCase& c : kBackspaceCases) {
    // ExpectSession compares the returned value with true, so sessions that delete no cell must
    // still report success. The deleted cell is checked here because Session has no field for it.
    ExpectSession(c.session, [&](BrailleDocument& d) {
      DeleteResult result = Backspace(d);
      EXPECT_EQ(result.deleted, c.deleted) << c.session.name;
      return result.ok;
    });
  }
}

// A refusal must leave both text and caret untouched. The missing-line case puts the caret on row
// 4 of a one-line document and so also shows that no lines are created there.
TEST(Backspace, DoesNothingWhereNothingCanJoin) {
  const struct {
    const char* name;
    Shape shape;
    Lines lines;
    Caret caret;
  } cases[] = {
      {"document start", kPlain, {"AB", "CD"}, {0, 0}},
      {"page line", kPaged, {"#A", "AB", "CD", "#B", "EF"}, {0, 3}},
      {"first body line", kPaged, {"#A", "AB"}, {0, 1}},
      {"missing line", kPlain, {"AB"}, {1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set(c.shape, c.lines, c.caret);
    EXPECT_FALSE(Backspace(f.document).ok);
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.Where(), c.caret);
  }
}

TEST(DeleteCell, RemovesTheCellAtTheCaret) {
  DocumentFixture f;
  // The caret steps from column 1 to 2 and Backspace removes B, which brings it back to column 1.
  f.Set(kPlain, {"ABC"}, {1, 0});
  DeleteResult result = DeleteCell(f.document);
  EXPECT_EQ(result.deleted, std::optional<char>('B'));
  EXPECT_EQ(f.Lines(), Lines{"AC"});
  EXPECT_EQ(f.Where(), (Caret{1, 0}));
}

}  // namespace
}  // namespace rovo::testing
