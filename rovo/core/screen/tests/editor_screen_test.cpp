// EditorScreen: the caret and the steady cursor, the guide line, scrolling
// with partial repaints, centring, clicks and resizing.
#include "rovo/core/screen/editor_screen.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/info_band.h"
#include "rovo/core/screen/tests/screen_fixture.h"

namespace rovo::screen {
namespace {

using testing::RecordingSurface;
using testing::ScreenFixture;
using testing::Utf8;

// The expected numbers below rest on rows 16 pixels high and cells 16 wide at a pitch of 17.
// Unless a test changes the size, 22 text rows are shown and the info band counts as row 22.
class Screen : public ScreenFixture {};

TEST_F(Screen, ResizeStoresScreenRowsAndKeepsTheCaretOnScreen) {
  Set({8, 25, false}, Numbered(60));
  // SetCaret takes the column first, then the screen row; 21 is the last of 22 rows.
  document.SetCaret(0, 21);
  screen.Resize(640, 200);  // 200 - 48 = 152: 9 rows
  EXPECT_EQ(options.ScreenRows(), 9);
  EXPECT_EQ(document.CursorRow(), 8u);
  EXPECT_EQ(surface.range, 60 - 9);
  EXPECT_EQ(surface.thumb, 0);
  // A maximise leaves the caret row alone (the caret is placed after).
  document.SetCaret(0, 12);
  // The height gives (400 - 48) / 16 = 22 rows. With false as the last argument the caret row
  // passes through unchanged, where the resize above pulled row 21 up to 8.
  screen.Resize(640, 400, false);
  EXPECT_EQ(document.CursorRow(), 12u);
}

// Five lines fill rows 0 to 4, so row 10 becomes 4 while column 3 stays. The clamped row is
// written back to the document, not just used for the box.
TEST_F(Screen, CaretIsClampedToRowsWithLines) {
  Set({8, 25, false}, Numbered(5));
  document.SetCaret(3, 10);
  screen.PlaceCaret();
  EXPECT_EQ(document.CursorRow(), 4u);
  ASSERT_TRUE(screen.caret_box());
  EXPECT_EQ(*screen.caret_box(), (PixelRect{3 * 17, 4 * 16, 16, 16}));
}

TEST_F(Screen, SystemCaretFollowsFocusAndHiding) {
  Set({8, 25, false}, Numbered(5));
  EXPECT_FALSE(surface.caret);
  screen.FocusGained();
  ASSERT_TRUE(surface.caret);
  EXPECT_EQ(*surface.caret, (PixelRect{0, 0, 16, 16}));
  screen.FocusLost();
  EXPECT_FALSE(surface.caret);
}

TEST_F(Screen, SteadyCursorInvertsTheCaretCell) {
  options.SetCaretBlinking(0);
  Set({8, 25, false}, {"AB"});
  document.SetCaret(1, 0);
  screen.PlaceCaret();
  ASSERT_EQ(screen.steady_cursor_x(), 17);
  // Without this flag the test would pass unnoticed if no complemented op were drawn, since the
  // checks in the loop would not run.
  bool found = false;
  for (const DrawOp& op : surface.Ops()) {
    if (op.complement) {
      found = true;
      EXPECT_EQ(op.text, u"Ｂ");
      EXPECT_EQ(op.colour, kRowCells);
      EXPECT_EQ(op.background, kSteadyCursor);
      EXPECT_EQ(op.font, FontKind::kBrailleConvex);
      EXPECT_EQ(op.x, 17);
    }
  }
  EXPECT_TRUE(found);
  // Moving on restores the cell first.
  surface.Clear();
  document.SetCaret(8, 0);  // the end-mark column
  screen.PlaceCaret();
  // One local list serves both searches, so that their iterators can be compared with each other
  // below.
  const auto ops = surface.Ops();
  auto restore = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
    return op.kind == OpKind::kText && op.x == 17 && op.y == 0 && !op.complement;
  });
  ASSERT_NE(restore, ops.end());
  EXPECT_EQ(restore->text, u"Ｂ");
  EXPECT_EQ(restore->background, kBackground);
  auto cursor =
      std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.complement; });
  ASSERT_NE(cursor, ops.end());
  EXPECT_EQ(cursor->text, u"◇");
  // The order matters: a restore drawn after the cursor would wipe the cursor out whenever both
  // touch the same cell.
  EXPECT_GT(cursor - ops.begin(), restore - ops.begin());
  EXPECT_FALSE(surface.caret);
}

// Column 5 lies past the two cells of "PG", so there is no cell to invert and the blank sign
// stands in, in the blank colour of a page-line row. If nothing is complemented, the text stays
// empty and the check fails.
TEST_F(Screen, SteadyCursorPastTheLineEndShowsTheBlankSign) {
  options.SetCaretBlinking(0);
  options.SetBlankCellDisplay(1);
  Set({8, 25, true}, {"PG", "A"});
  document.SetCaret(5, 0);
  screen.PlaceCaret();
  std::u16string text;
  int colour = -1;
  for (const DrawOp& op : surface.Ops()) {
    if (op.complement) {
      text = op.text;
      colour = op.colour;
    }
  }
  EXPECT_EQ(text, u"□");
  EXPECT_EQ(colour, kPageLineBlank);
}

// The guide line is the bottom pixel line of the caret row: 3 * 16 + 15 = 63, then 5 * 16 + 15 =
// 95. The old line is painted over in the background colour before the new one is drawn.
TEST_F(Screen, GuideLineUnderTheCaretRow) {
  options.SetGuideLine(1);
  Set({8, 25, false}, Numbered(10));
  document.SetCaret(0, 3);
  screen.PlaceCaret();
  EXPECT_EQ(screen.guide_line_y(), 3 * 16 + 15);
  surface.Clear();
  document.SetCaret(0, 5);
  screen.PlaceCaret();
  std::vector<std::pair<int, int>> lines;  // (y, colour) of one-pixel fills
  for (const DrawOp& op : surface.Ops()) {
    if (op.kind == OpKind::kFill && op.height == 1) lines.push_back({op.y, op.colour});
  }
  EXPECT_EQ(lines, (std::vector<std::pair<int, int>>{{63, kBackground}, {95, kLineNumber}}));
}

// Scrolling down moves the pixels up by one row, hence the negative dy, and uncovers the last row;
// scrolling up uncovers row 0. The band is drawn again both times.
TEST_F(Screen, OneRowScrollMovesPixelsAndDrawsOneRow) {
  Set({8, 25, false}, Numbered(40));
  screen.ScrollLineDown();
  EXPECT_EQ(document.GetTopLine(), 1u);
  ASSERT_EQ(surface.scrolls.size(), 1u);
  EXPECT_EQ(surface.scrolls[0].dy, -16);
  EXPECT_EQ(surface.scrolls[0].bottom, 352);
  EXPECT_EQ(surface.TextRows(16), (std::vector<int>{21, 22}));  // the new last row, the band
  EXPECT_EQ(surface.thumb, 1);
  surface.Clear();
  screen.ScrollLineUp();
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(surface.scrolls[0].dy, 16);
  EXPECT_EQ(surface.TextRows(16), (std::vector<int>{0, 22}));
  // At the top nothing scrolls.
  surface.Clear();
  screen.ScrollLineUp();
  EXPECT_TRUE(surface.scrolls.empty());
}

// Paging down adds 22 as long as the new top is an existing line, so 44 is allowed with only six
// lines left to show. The next step, 66, is past the end and falls back to 28. Paging up stops at
// 0, as 6 - 22 would be negative.
TEST_F(Screen, PagesAndThumb) {
  Set({8, 25, false}, Numbered(50));
  screen.ScrollPageDown();
  EXPECT_EQ(document.GetTopLine(), 22u);
  screen.ScrollPageDown();
  EXPECT_EQ(document.GetTopLine(), 44u);  // 44 is below the line count
  screen.ScrollPageDown();
  EXPECT_EQ(document.GetTopLine(), 28u);  // 50 - 22
  screen.ScrollPageUp();
  EXPECT_EQ(document.GetTopLine(), 6u);
  screen.ScrollPageUp();
  EXPECT_EQ(document.GetTopLine(), 0u);
  surface.Clear();
  screen.ScrollToThumb(17);
  EXPECT_EQ(document.GetTopLine(), 17u);
  EXPECT_EQ(surface.thumb, 17);
  EXPECT_EQ(surface.scrolls[0].dy, -17 * 16);
  EXPECT_EQ(surface.TextRows(16).size(), 23u);  // a full repaint
}

// The stop callback is asked before each line: five polls answer false and move five lines, and
// the sixth ends the run. Without a stop it ends at 40 - 22 = 18 or at 0.
TEST_F(Screen, ContinuousScrollingStopsAtAKey) {
  Set({8, 25, false}, Numbered(40));
  int polls = 0;
  screen.ScrollContinuously(ScrollDirection::kTowardsEnd, [&] { return ++polls > 5; });
  EXPECT_EQ(document.GetTopLine(), 5u);
  screen.ScrollContinuously(ScrollDirection::kTowardsEnd, [] { return false; });
  EXPECT_EQ(document.GetTopLine(), 18u);  // the range maximum
  screen.ScrollContinuously(ScrollDirection::kTowardsStart, [] { return false; });
  EXPECT_EQ(document.GetTopLine(), 0u);
}

TEST_F(Screen, PaintAfterAScrollHintDrawsOnlyThatRow) {
  Set({8, 25, false}, Numbered(40));
  screen.Paint();
  EXPECT_EQ(surface.TextRows(16).size(), 23u);
  EXPECT_EQ(screen.scroll_hint(), ScrollHint::kAll);
}

// Set is not called here, so there are no rows to draw. The one fill covers the strip left under
// the last whole row: 410 - 48 = 362 pixels hold 22 rows, or 352, and 10 remain.
TEST_F(Screen, PaintBeforeADocumentIsSetUpOnlyClears) {
  RecordingSurface fresh;
  EditorScreen blank(document, translator, options, fresh);
  blank.Create(kMeasures);
  blank.Resize(640, 410);
  fresh.Clear();
  blank.Paint();
  ASSERT_EQ(fresh.Ops().size(), 1u);
  EXPECT_EQ(fresh.Ops()[0].kind, OpKind::kFill);
  EXPECT_EQ(fresh.Ops()[0].y, 22 * 16);
  EXPECT_EQ(fresh.Ops()[0].height, 362 - 352);
}

TEST_F(Screen, CentreOnLine) {
  Set({8, 25, false}, Numbered(100));
  options.SetScreenRows(20);
  screen.CentreOnLine(1, 3);
  EXPECT_EQ(document.GetTopLine(), 0u);
  EXPECT_EQ(document.CursorRow(), 2u);
  screen.CentreOnLine(3, 10);
  EXPECT_EQ(document.GetTopLine(), 49u);
  EXPECT_EQ(document.CursorRow(), 10u);
  EXPECT_EQ(document.CursorColumn(), 0u);
  EXPECT_EQ(surface.thumb, 49);
  screen.CentreOnLine(0, 10);
  EXPECT_EQ(document.GetTopLine(), 49u);
}

TEST_F(Screen, ClicksMoveTheCaretMirroredInConcave) {
  Set({8, 25, false}, Numbered(10));
  screen.Click(17 * 3 + 2, 16 * 2 + 1);
  EXPECT_EQ(document.CursorColumn(), 3u);
  EXPECT_EQ(document.CursorRow(), 2u);
  options.SetConcaveDisplay(1);
  screen.Click(2, 16 * 4);  // on the end mark, drawn leftmost
  EXPECT_EQ(document.CursorColumn(), 8u);
  EXPECT_EQ(document.CursorRow(), 4u);
  // In concave form the 16-pixel end mark comes first and the cells run backwards after it: (137 -
  // 16) / 17 = 7 cells from the left is column 7 - 7 = 0.
  screen.Click(16 + 17 * 7 + 2, 0);  // the rightmost cell: column 0
  EXPECT_EQ(document.CursorColumn(), 0u);
  screen.Click(16 + 4, 0);  // the first cell drawn: the last column
  EXPECT_EQ(document.CursorColumn(), 7u);
}

}  // namespace
}  // namespace rovo::screen
