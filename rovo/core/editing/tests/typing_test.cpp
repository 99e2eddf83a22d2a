/*
 * Types cells and chords into small documents and compares the text and the caret afterwards. The
 * main table runs through one loop that sets the insert mode and the full-stop option before
 * typing, since both are read while the cells are placed and wrapped. Separate tests cover a caret
 * with no line under it, the input methods that consult indicator rules, and chords, which
 * overwrite differently from typed keys.
 */
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/editing/typing.h"

namespace rovo::testing {
namespace {

// The last two fields have defaults, so a row of the table names them only when it departs from
// plain inserting with one blank after a stop.
struct TypingCase {
  Session session;
  std::string cells;
  bool overwrite = false;
  // The value 1 joins lines with two blanks after a cell 4; other values join with one.
  int blanks_after_stop = 0;
};

// clang-format off
const TypingCase kTypingCases[] = {
    {{"insert inside a line", kPlain,
      {"ABCD"}, {2, 0}, {"ABXCD"}, {3, 0}}, "X"},
    {{"overwrite replaces as many cells as typed", kPlain,
      {"ABCD"}, {1, 0}, {"AXYD"}, {3, 0}}, "XY", true},
    {{"caret past the line end pads with blanks", kPlain,
      {"AB"}, {4, 0}, {"AB  X"}, {5, 0}}, "X"},
    {{"last word moves to the front of the continuation line", kPlain,
      {"ABC DEFG", "HI"}, {8, 0}, {"ABC", "DEFGJ HI"}, {5, 1}}, "J"},
    {{"overflow re-wraps the following lines in turn", kPlain,
      {"ABC DEFG", "HIJ KLMN", "OP"}, {8, 0}, {"ABC", "DEFGX", "HIJ KLMN", "OP"}, {5, 1}}, "X"},
    {{"tail before a new paragraph becomes a line of its own", kPlain,
      {"ABC DEFG", "  NEW"}, {8, 0}, {"ABC", "DEFGX", "  NEW"}, {5, 1}}, "X"},
    {{"word without a blank is cut at the line width", kPlain,
      {"ABCDEFGH"}, {8, 0}, {"ABCDEFGH", "I"}, {1, 1}}, "I"},
    {{"full stop joins with one blank by default", kPlain,
      {"ABC DEFG", "H"}, {8, 0}, {"ABC", "DEFG4 H"}, {5, 1}}, "4"},
    {{"full stop joins with two blanks when asked", kPlain,
      {"ABC DEFG", "H"}, {8, 0}, {"ABC", "DEFG4  H"}, {5, 1}}, "4", false, 1},
    {{"blank after a full line goes to the next line start", kPlain,
      {"ABCDEFGH", "IJ"}, {8, 0}, {"ABCDEFGH", "IJ"}, {0, 1}}, " "},
    {{"blank after the last full line makes a new line", kPlain,
      {"ABCDEFGH"}, {8, 0}, {"ABCDEFGH", "  "}, {0, 1}}, " "},
    {{"wrap on the last screen row scrolls", {8, 22, false, 2},
      {"A", "B", "ABC DEFG"}, {8, 1, 1}, {"A", "B", "ABC", "DEFGX"}, {5, 1, 2}}, "X"},
    {{"wrap flows past a page line and the caret skips it", kPaged,
      {"#A", "ABC", "HIJ KLMN", "#B", "JK"}, {8, 2},
      {"#A", "ABC", "HIJ", "#B", "KLMNO JK"}, {5, 4}}, "O"},
    {{"a page line is cut, never wrapped", kPaged,
      {"#ABCDEFG", "A"}, {8, 0}, {"#ABCDEFG", "A"}, {0, 1}}, "X"},
    {{"a new last line that opens a page brings its page line", kPaged,
      {"  ", "A", "ABCDEFGH"}, {8, 2}, {"  ", "A", "ABCDEFGH", "  ", "  "}, {0, 4}}, " "},
    {{"a tail wider than the line wraps on", kPlain,
      {" ABCDEF"}, {4, 0}, {"", "ABCXYZDE", "F"}, {6, 1}}, "XYZ"},
};
// clang-format on

TEST(InsertTyped, TypingSessions) {
  for (const TypingCase& c : kTypingCases) {
    ExpectSession(c.session, [&](BrailleDocument& d) {
      d.SetInsertMode(c.overwrite ? 0 : 1);
      d.options().SetSpaceAfterPeriod(c.blanks_after_stop);
      // The cells also stand in for the source text, which is passed on to nothing but the
      // indicator rules.
      return InsertTyped(d, c.cells, c.cells).ok;
    });
  }
}

TEST(InsertTyped, MissingBodyLineChangesNothing) {
  DocumentFixture f;
  // The caret is on row 3 of a document with a single line, so there is nothing to read and typing
  // gives up before it stores or marks a change.
  f.Set(kPlain, {"AB"}, {0, 3});
  EXPECT_FALSE(InsertTyped(f.document, "X", "X").ok);
  EXPECT_EQ(f.Lines(), Lines{"AB"});
  EXPECT_FALSE(f.document.marks().modified);
}

// Rules that prove the keyboard methods, and only they, consult them.
class NumberSignRules : public IndicatorRules {
 public:
  IndicatorResult ApplyIndicators(const BrailleDocument&, unsigned column, const std::string&,
                                  const std::string& cells, const std::string& line) override {
    // Reports the sign as one added cell. The caret has to pass it as well as the typed cells.
    return {SpliceCells(line, column, "#" + cells, 0), 1};
  }
};

TEST(InsertTyped, IndicatorsOnlyForKeyboardMethods) {
  // Methods 0 and 3 lie on either side of the two that ask the rules. Typing "X" at column 1
  // leaves the caret at 1 + 1 = 2 without the sign and at 1 + 1 + 1 = 3 with it.
  const struct {
    int method;
    std::string after;
    unsigned column;
  } cases[] = {{0, "AXB", 2}, {1, "A#XB", 3}, {2, "A#XB", 3}, {3, "AXB", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    DocumentFixture f;
    f.Set(kPlain, {"AB"}, {1, 0});
    f.document.SetInputMethod(c.method);
    NumberSignRules rules;
    ASSERT_TRUE(InsertTyped(f.document, "1", "X", rules).ok);
    EXPECT_EQ(f.Lines(), Lines{c.after});
    EXPECT_EQ(f.document.CursorColumn(), c.column);
  }
}

TEST(InsertTyped, IndicatorCellsCountTowardsTheWrap) {
  DocumentFixture f;
  // Seven cells and a typed "A" would just fill the width of 8; the sign makes it nine and forces
  // the wrap. The break is at the blank in column 3, so a caret at 9 becomes 9 - 3 - 1 = 5 on the
  // next row.
  f.Set(kPlain, {"ABC DEF"}, {7, 0});
  f.document.SetInputMethod(1);
  NumberSignRules rules;
  ASSERT_TRUE(InsertTyped(f.document, "1", "A", rules).ok);
  EXPECT_EQ(f.Lines(), (Lines{"ABC", "DEF#A"}));
  EXPECT_EQ(f.Where(), (Caret{5, 1}));
}

TEST(InsertChord, ChordSessions) {
  // In the first case the chord pads "AB" to the full 8 cells before inserting, which gives nine,
  // and storing has to trim it to "AXB" instead of wrapping it. Overwriting with "XY" takes out
  // just the "B", so the line grows by a cell.
  const struct {
    const char* name;
    Lines before;
    unsigned column;
    std::string cells;
    bool overwrite;
    Lines after;
    unsigned column_after;
  } cases[] = {
      {"insert keeps the line trimmed", {"AB"}, 1, "X", false, {"AXB"}, 2},
      {"overwrite replaces one cell whatever the chord's length",
       {"ABC"},
       1,
       "XY",
       true,
       {"AXYC"},
       3},
      {"overwrite past the end fills with blanks", {"A"}, 3, "X", true, {"A  X"}, 4},
      {"a chord into a full line wraps", {"ABC DEFG"}, 8, "H", false, {"ABC", "DEFGH"}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set(kPlain, c.before, {c.column, 0});
    f.document.SetInsertMode(c.overwrite ? 0 : 1);
    ASSERT_TRUE(InsertChord(f.document, c.cells).ok);
    EXPECT_EQ(f.Lines(), c.after);
    EXPECT_EQ(f.document.CursorColumn(), c.column_after);
  }
}

}  // namespace
}  // namespace rovo::testing
