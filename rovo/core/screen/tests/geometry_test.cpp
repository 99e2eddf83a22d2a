// Bands, caret positions, clicks, centring and colours as tables of cases.
#include "rovo/core/screen/geometry.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/colours.h"

namespace rovo::screen {
namespace {

TEST(Geometry, BandsOfA400PixelClient) {
  const ScreenGeometry g = ComputeGeometry({16, 16, 0}, 640, 400);
  EXPECT_EQ(g.key_band2, (PixelRect{0, 384, 640, 16}));
  EXPECT_EQ(g.key_band1, (PixelRect{0, 368, 640, 16}));
  EXPECT_EQ(g.info_band, (PixelRect{0, 352, 640, 16}));
  EXPECT_EQ(g.text_area_height, 352);
  EXPECT_EQ(g.screen_rows, 22);
}

TEST(Geometry, LeadingWidensTheBands) {
  // Info band h + 4e, function-key bands h + e; the 63 pixels above hold 4 rows.
  const ScreenGeometry g = ComputeGeometry({16, 15, 2}, 100, 120);
  EXPECT_EQ(g.key_band2.height, 17);
  EXPECT_EQ(g.key_band1.height, 17);
  EXPECT_EQ(g.info_band, (PixelRect{0, 63, 100, 23}));
  EXPECT_EQ(g.screen_rows, 4);
}

TEST(Geometry, TinyClientHasNoRows) {
  const ScreenGeometry g = ComputeGeometry({16, 16, 0}, 100, 30);
  EXPECT_EQ(g.text_area_height, 0);
  EXPECT_EQ(g.screen_rows, 0);
}

DrawSettings Settings(bool numbers, bool concave, bool text = false) {
  DrawSettings d;
  d.m = {16, 16, 0};
  d.s = 1;
  d.columns = 32;
  d.screen_rows = 22;
  d.line_numbers = numbers;
  d.concave = concave;
  d.text_display = text;
  return d;
}

TEST(Geometry, CaretCellPositions) {
  struct Case {
    bool numbers, concave, text;
    int column, row, x, y;
  };
  const Case cases[] = {
      {false, false, false, 0, 0, 0, 0},
      {false, false, false, 3, 2, 51, 32},
      {true, false, false, 3, 2, 83, 32},
      // Concave: mirrored; the end-mark column (32) is leftmost.
      {false, true, false, 0, 0, 32 * 17, 0},
      {false, true, false, 32, 1, 0, 16},
      {true, true, false, 31, 0, 32 + 17, 0},
      // The concave setting does not mirror the text display.
      {false, true, true, 3, 0, 51, 0},
  };
  for (const Case& c : cases) {
    const auto at = CaretCellPosition(Settings(c.numbers, c.concave, c.text), c.column, c.row);
    ASSERT_TRUE(at) << c.column;
    EXPECT_EQ(at->first, c.x) << c.column << " numbers " << c.numbers << " concave " << c.concave;
    EXPECT_EQ(at->second, c.y);
  }
  EXPECT_FALSE(CaretCellPosition(Settings(false, false), 0, -1));
}

TEST(Geometry, Clicks) {
  struct Case {
    bool numbers, concave;
    int x, y;
    CaretCell before, after;
  };
  const Case cases[] = {
      {false, false, 0, 0, {5, 5}, {0, 0}},
      {false, false, 17 * 3 + 5, 16 * 2 + 3, {0, 0}, {3, 2}},
      // Below the last row: the last row.
      {false, false, 10, 390, {0, 0}, {0, 21}},
      // In the line-number margin: the column stays.
      {true, false, 31, 20, {7, 0}, {7, 1}},
      {true, false, 32, 20, {7, 0}, {0, 1}},
      // Beyond the end mark: the column stays.
      {false, false, 17 * 33, 0, {4, 0}, {4, 0}},
      {false, false, 17 * 32, 0, {4, 0}, {32, 0}},
      // Concave: a click on the end mark (leftmost) gives the end-mark column.
      {false, true, 3, 0, {4, 0}, {32, 0}},
      {false, true, 17 * 32 + 2, 0, {4, 0}, {0, 0}},
      {true, true, 32 + 17 + 1, 0, {4, 0}, {31, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickedCell(Settings(c.numbers, c.concave), c.x, c.y, c.before), c.after)
        << "x " << c.x << " y " << c.y << " numbers " << c.numbers << " concave " << c.concave;
  }
}

TEST(Geometry, CentreView) {
  struct Case {
    unsigned per_page, rows;
    int page, line;
    size_t top;
    unsigned row;
  };
  const Case cases[] = {
      {25, 20, 1, 3, 0, 2},     // near the start: top 0, the line's own row
      {25, 20, 3, 10, 49, 10},  // 50 + 10 - 10 - 1
      {25, 20, 1, 11, 0, 10},   // t = 0 exactly
      {25, 21, 2, 1, 15, 10},   // odd rows: half is 10
      {22, 22, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const auto view = CentreView(c.per_page, c.rows, c.page, c.line);
    ASSERT_TRUE(view);
    EXPECT_EQ(*view, (CentredView{c.top, c.row})) << c.page << "/" << c.line;
  }
  EXPECT_FALSE(CentreView(25, 20, 0, 5));
}

TEST(Geometry, ScrollMaximum) {
  EXPECT_EQ(ScrollMaximum(5, 22), 0);
  EXPECT_EQ(ScrollMaximum(22, 22), 0);
  EXPECT_EQ(ScrollMaximum(100, 22), 78);
}

TEST(Colours, SchemesAndOutOfRange) {
  EXPECT_EQ(ColourOf(0, kRowCells), (Rgb{0x00, 0xff, 0x00}));
  EXPECT_EQ(ColourOf(1, kRowCells), (Rgb{0xff, 0xff, 0xff}));
  EXPECT_EQ(ColourOf(2, kRowCells), (Rgb{0x00, 0x00, 0x00}));
  EXPECT_EQ(ColourOf(2, kBackground), (Rgb{0xff, 0xff, 0xff}));
  EXPECT_EQ(ColourOf(2, kPageLineBlank), (Rgb{0xa0, 0xa0, 0xf0}));
  EXPECT_EQ(ColourOf(0, kKeyBandBackground), (Rgb{0xc0, 0xc0, 0xc0}));
  EXPECT_EQ(ColourOf(0, 22), (Rgb{0xff, 0xff, 0xff}));
  EXPECT_EQ(ColourOf(2, -1), (Rgb{0xff, 0xff, 0xff}));
  EXPECT_EQ(Complement(Rgb{0x00, 0xff, 0x80}), (Rgb{0xff, 0x00, 0x7f}));
}

}  // namespace
}  // namespace rovo::screen
