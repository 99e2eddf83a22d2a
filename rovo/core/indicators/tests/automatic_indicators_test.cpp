// Typing with indicators: the caret line before, the unit typed (source and
// cells), the line and caret column after.
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/indicators/automatic_indicators.h"
#include "rovo/core/indicators/inside_number.h"

namespace rovo::testing {
namespace {

// One row of the table below. The method uses the InputMethodValue numbers, 1 for
// alphanumeric-kana and 2 for romaji, and the level is the document's follow level.
struct IndicatorCase {
  const char* name;
  int method, level;
  std::string line;  // the caret at "|", else at its end
  std::string source, cells;
  std::string line_after;
  unsigned caret_after;
  int blanks_after_stop = 0;
};

// clang-format off
const IndicatorCase kCases[] = {
    {"level 0 adds nothing to a letter", 1, 0, "* ", "a", "A", "* A", 3},
    {"level 0 adds nothing inside a letter run", 1, 0, ";A", "k", "K", ";AK", 3},
    {"capital letter after a blank", 1, 1, "* ", "A", "A", "* ;,A", 5},
    {"small letter opens a run", 1, 1, "", "b", "B", ";B", 2},
    {"letter inside a run adds nothing", 1, 1, ";A", "b", "B", ";AB", 3},
    {"capital inside a run gets its sign", 1, 1, ";A", "B", "B", ";A,B", 4},
    {"second capital doubles the sign", 1, 1, ";,A", "B", "B", ";,,AB", 5},
    {"digit after a blank gets the number sign", 2, 1, "* ", "1", "A", "* #A", 4},
    {"digit inside a number adds nothing", 2, 1, "#A", "2", "B", "#AB", 3},
    {"decimal point inside a number", 2, 1, "#A4", "2", "B", "#A1B", 4},
    {"apostrophe at a word start becomes the sign", 2, 2, "'", "1", "A", "#'A", 3},
    {"digit before a kana digit gets a connector", 2, 1, "|A", "1", "A", "#A-A", 2},
    {"kana after a number, level 2", 2, 2, "#A", "A", "A", "#A-A#", 4},
    {"kana after a letter run gets the connector", 2, 0, ";AB", "KA", "*", ";AB-*", 5},
    {"number sign after a letter run has no connector", 2, 0, ";AB", "#", "#", ";AB#", 4},
    {"full stop, one blank", 2, 3, "*", ".", "4", "*4 ", 3},
    {"full stop, two blanks when asked", 2, 3, "*", ".", "4", "*4  ", 4, 1},
    {"full stop in a letter run, one blank", 2, 3, ";A", ".", "4", ";A4 ", 4, 1},
    {"full stop below level 3", 2, 2, "*", ".", "4", "*4", 2},
    {"comma gets a blank", 2, 3, "*", ",", ";", "*; ", 3},
    {"comma inside a number gets none", 2, 3, "#A", ",", ";", "#A;", 3},
};
// clang-format on

TEST(AutomaticIndicators, TypedUnitsGetTheirIndicators) {
  for (const IndicatorCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The flag belongs to the process, so a row that left a quotation open would change the signs
    // expected by the next one.
    SetForeignQuotationOpen(false);
    std::string line = c.line;
    // The bar is only a marker and is taken out: "|A" becomes the line "A" with the caret at
    // column 0.
    size_t caret = line.find('|');
    if (caret == std::string::npos)
      caret = line.size();
    else
      line.erase(caret, 1);
    DocumentFixture f;
    f.Set({32, 22, false, 20}, {line}, {static_cast<unsigned>(caret), 0});
    f.options.SetSpaceAfterPeriod(c.blanks_after_stop);
    f.document.SetInputMethod(c.method);
    f.document.SetFollowLevel(c.level);
    AutomaticIndicators indicators;
    EXPECT_TRUE(InsertTyped(f.document, c.source, c.cells, indicators).ok);
    // Cells already before the caret may change too: typing 2 after "#A4" gives "#A1B", the '4'
    // having become '1'.
    EXPECT_EQ(f.Lines().at(0), c.line_after);
    // The caret passes the signs put before the typed cell but not a connector put after it: "|A"
    // becomes "#A-A" with the caret at 2, in front of the '-'.
    EXPECT_EQ(f.document.CursorColumn(), c.caret_after);
  }
}

// The caret stands on the '4' at column 1. The same mark is typed over it, so no blank is
// inserted, yet the existing one is stepped over: 1 for the column, 1 for the cell and 1 for the
// blank make 3.
TEST(AutomaticIndicators, OverwritingAFullStopKeepsItsBlanksButSkipsThem) {
  DocumentFixture f;
  f.Set({32, 22, false, 20}, {"*4 K"}, {1, 0});
  f.document.SetInputMethod(2);
  // Level 3 is the lowest at which a full stop takes blanks.
  f.document.SetFollowLevel(3);
  f.document.SetInsertMode(0);
  AutomaticIndicators indicators;
  InsertTyped(f.document, ".", "4", indicators);
  EXPECT_EQ(f.Lines().at(0), "*4 K");
  EXPECT_EQ(f.document.CursorColumn(), 3u);
}

TEST(AutomaticIndicators, AQuotationLeftOpenCarriesToTheNextLine) {
  // Start from a known state, since earlier tests in the process share the flag.
  SetForeignQuotationOpen(false);
  DocumentFixture f;
  f.Set({32, 22, false, 20}, {"8AB", ""}, {3, 0});
  f.document.SetInputMethod(1);
  f.document.SetFollowLevel(1);
  AutomaticIndicators indicators;
  // Scanning "8AB" finds the opening '8' and sets the flag, so the letter takes no ';' of its own.
  InsertTyped(f.document, "c", "C", indicators);
  EXPECT_TRUE(ForeignQuotationOpen());
  // The second line is empty, so only the carried flag can keep the sign away from "D".
  f.Move({0, 1});
  InsertTyped(f.document, "d", "D", indicators);
  EXPECT_EQ(f.Lines(), (Lines{"8ABC", "D"}));
  f.Move({4, 0});
  InsertTyped(f.document, "0", "J", indicators);  // the digit zero does not close it
  // New lines do not reset the flag, because it is not part of the document.
  f.Set({32, 22, false, 20}, {"80", ""}, {0, 1});
  InsertTyped(f.document, "e", "E", indicators);
  EXPECT_EQ(f.Lines().at(1), "E");  // nothing scanned on this line: still open
  // Now the cells before the caret are "80", which open and close a quotation, so the next letter
  // has to open a run with ';'.
  f.Move({2, 0});
  InsertTyped(f.document, "e", "E", indicators);
  EXPECT_FALSE(ForeignQuotationOpen());
  EXPECT_EQ(f.Lines().at(0), "80;E");
}

// Asks about the end of each text, where no cells remain to look ahead to. A single '3' keeps the
// number open, while "33" or a blank ends it.
TEST(NumberTest, SignsDigitsAndWhatEndsANumber) {
  struct Case {
    std::string text;
    bool inside;
  } cases[] = {{"#", true},     {"#A", true},    {"#A4B", true}, {"#A3", true},
               {"#A33", false}, {"#A K", false}, {"'#A", true},  {"'ABC", true},
               {"'AB", false},  {"*A", false},   {"#'A", true},  {"#A;B", true}};
  for (const Case& c : cases) EXPECT_EQ(InsideNumber(c.text, c.text.size()), c.inside) << c.text;
}

}  // namespace
}  // namespace rovo::testing
