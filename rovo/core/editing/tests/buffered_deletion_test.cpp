/*
 * Checks the buffered deletions by their three visible results: the remaining lines, the caret,
 * and what was stored in the undo or delete buffer. The cell deletions share one table and differ
 * in the function pointer each case carries. The line deletions cover a page that disappears, a
 * document with one line, and a page line.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/buffered_deletion.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

using Popped = std::vector<std::pair<std::string, std::string>>;

// Empties the buffer, newest entry first, so expected lists read in the reverse of the order of
// deletion.
Popped PopAll(UndoBuffer& undo) {
  Popped entries;
  while (std::optional<UndoEntry> entry = undo.PopUndo()) {
    entries.emplace_back(entry->cells, entry->type);
  }
  return entries;
}

// In the word case the caret starts inside "CDE" at column 4: C goes from the left as "BS", then D
// and E from the right as "DEL".
TEST(CellDeletion, RemovedCellsGoOntoTheUndoBufferWithTheirSide) {
  const struct {
    const char* name;
    bool (*op)(BrailleDocument&, UndoBuffer&);
    Lines before;
    unsigned column;
    Lines after;
    unsigned column_after;
    Popped popped;  // last pushed first
  } cases[] = {
      {"to the line start", DeleteToLineStart, {"ABCD"}, 2, {"CD"}, 0, {{"A", "BS"}, {"B", "BS"}}},
      {"to the line end",
       DeleteToLineEnd,
       {"ABCD"},
       1,
       {"A"},
       1,
       {{"D", "DEL"}, {"C", "DEL"}, {"B", "DEL"}}},
      {"to the line end keeps words pulled up from the next line",
       DeleteToLineEnd,
       {"AB CD", "EF"},
       2,
       {"AB EF"},
       2,
       {{"D", "DEL"}, {"C", "DEL"}, {" ", "DEL"}}},
      {"the word at the caret",
       DeleteWord,
       {"AB CDE FG"},
       4,
       {"AB  FG"},
       3,
       {{"E", "DEL"}, {"D", "DEL"}, {"C", "BS"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set(kPlain, c.before, {c.column, 0});
    UndoBuffer undo;
    EXPECT_TRUE(c.op(f.document, undo));
    EXPECT_EQ(f.Lines(), c.after);
    EXPECT_EQ(f.document.CursorColumn(), c.column_after);
    EXPECT_EQ(PopAll(undo), c.popped);
  }
}

TEST(CellDeletion, WordDeletionNeedsACaretOnAWord) {
  // Column 2 is the blank between the words and column 9 lies beyond the five cells of text;
  // neither may change the line or leave an undo entry.
  for (unsigned column : {2u, 9u}) {
    DocumentFixture f;
    f.Set(kPlain, {"AB CD"}, {column, 0});
    UndoBuffer undo;
    EXPECT_FALSE(DeleteWord(f.document, undo));
    EXPECT_EQ(f.Lines(), Lines{"AB CD"});
    EXPECT_TRUE(undo.IsEmpty());
  }
}

TEST(DeleteLine, TheLineGoesOntoTheDeleteBuffer) {
  DocumentFixture f;
  f.Set(kPaged, {"#A", "AB", "CD", "#B", "EF"}, {3, 2});
  DeleteBuffer buffer;
  ASSERT_TRUE(DeleteLine(f.document, buffer));
  EXPECT_EQ(f.Lines(), (Lines{"#A", "AB", "EF"}));
  EXPECT_EQ(f.Where(), (Caret{0, 2}));
  EXPECT_EQ(buffer.PopLineGroup(), std::vector<std::string>{"CD"});
}

TEST(DeleteLine, TheOnlyLineLeavesABlankLine) {
  DocumentFixture f;
  // The body may not become empty, so two blanks take the place of the deleted text.
  f.Set(kPlain, {"AB"}, {1, 0});
  DeleteBuffer buffer;
  ASSERT_TRUE(DeleteLine(f.document, buffer));
  EXPECT_EQ(f.Lines(), Lines{"  "});
}

TEST(DeleteLine, RefusedOnAPageLine) {
  DocumentFixture f;
  // Row 0 shows "#A", which has no body index, so nothing may reach the delete buffer.
  f.Set(kPaged, {"#A", "AB"}, {0, 0});
  DeleteBuffer buffer;
  EXPECT_FALSE(DeleteLine(f.document, buffer));
  EXPECT_EQ(f.Lines(), (Lines{"#A", "AB"}));
  EXPECT_TRUE(buffer.IsEmpty());
}

}  // namespace
}  // namespace rovo::testing
