// Screenshots of the client area on the offscreen platform: dots where a
// cell has them and nowhere else, in both orientations and glyph styles,
// and the kana display in each colour scheme. The PNGs are written to the
// build folder (ROVO_SCREENSHOT_DIR) for a person to look at.
#include <gtest/gtest.h>

#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/display_list.h"
#include "rovo/ui/editor/tests/window_fixture.h"

namespace rovo::ui {
namespace {

using screen::CellChar;
using screen::DotsOfCellChar;
using testing::Rgb;
using testing::WindowFixture;

class Screenshot : public WindowFixture {
 protected:
  int w() { return frame().screen().measures().w; }
  int h() { return frame().screen().measures().h; }
  int pitch() { return w() + 1; }
  int columns() { return options().CellsPerLine(); }

  // Top-left corner of the cell of `column` on `row` as the display draws it.
  QPoint CellOrigin(int column, int row, bool concave) {
    const int margin = options().LineNumbers() == 1 ? 2 * w() : 0;
    const int x =
        concave ? margin + w() + (columns() - 1 - column) * pitch() : margin + column * pitch();
    return {x, row * h()};
  }

  QPoint DotPixel(QPoint origin, int dot, bool concave) {
    const QPointF c = DotCentre(dot, concave, w(), h());
    return origin + QPoint(static_cast<int>(c.x()), static_cast<int>(c.y()));
  }

  // Every pixel of the square around a dot's place.
  template <typename Fn>
  void ForDotArea(QPoint origin, int dot, bool concave, Fn&& fn) {
    const QPointF c = DotCentre(dot, concave, w(), h());
    const int r = static_cast<int>(DotRadius(w(), h()));
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        fn(origin + QPoint(static_cast<int>(c.x()) + dx, static_cast<int>(c.y()) + dy));
      }
    }
  }

  // Checks each cell of `cells` on row 0: raised dots in `fg`, unraised dots
  // empty (style 0) or with a faint ring (style 1).
  void ExpectCells(const QImage& image, const std::string& cells, bool concave, int style) {
    const int scheme = options().ColourScheme();
    const QRgb fg = Rgb(scheme, screen::kRowCells);
    const QRgb bg = Rgb(scheme, screen::kBackground);
    for (size_t col = 0; col < cells.size(); ++col) {
      if (cells[col] == ' ') continue;
      const uint8_t dots = DotsOfCellChar(CellChar(static_cast<unsigned char>(cells[col])));
      const QPoint origin = CellOrigin(static_cast<int>(col), 0, concave);
      for (int dot = 1; dot <= 6; ++dot) {
        const QRgb centre = image.pixel(DotPixel(origin, dot, concave));
        if (dots & (1 << (dot - 1))) {
          EXPECT_EQ(centre, fg) << "cell " << col << " dot " << dot;
          continue;
        }
        EXPECT_EQ(centre, bg) << "cell " << col << " dot " << dot << " must be empty";
        int marks = 0;
        ForDotArea(origin, dot, concave, [&](QPoint p) { marks += image.pixel(p) != bg; });
        if (style == 0) {
          EXPECT_EQ(marks, 0) << "cell " << col << " dot " << dot;
        } else {
          EXPECT_GT(marks, 4) << "cell " << col << " dot " << dot << " needs its faint ring";
        }
      }
    }
  }

  void ExpectBlankCell(const QImage& image, int column, int row, bool concave, QRgb bg) {
    const QPoint o = CellOrigin(column, row, concave);
    for (int y = 0; y < h(); ++y) {
      for (int x = 0; x < w(); ++x) {
        ASSERT_EQ(image.pixel(o + QPoint(x, y)), bg)
            << "blank cell " << column << " at " << x << "," << y;
      }
    }
  }

  int CountInCell(const QImage& image, int column, int row, QRgb colour) {
    const QPoint o = CellOrigin(column, row, false);
    int n = 0;
    for (int y = 0; y < h(); ++y) {
      for (int x = 0; x < w(); ++x) n += image.pixel(o + QPoint(x, y)) == colour;
    }
    return n;
  }
};

// A (dot 1), = (all six), a blank, Q (dots 1 2 3 4 5), # (dots 3 4 5 6).
constexpr const char* kCells = "A= Q#";

TEST_F(Screenshot, BrailleConvexStyles) {
  options().SetDisplayFormat(0);
  for (int style : {0, 1}) {
    options().SetBrailleGlyphStyle(style);
    ShowLines({kCells, "AB"});
    const QImage& image = Shot("braille_convex_style" + std::to_string(style));
    ExpectCells(image, kCells, false, style);
    ExpectBlankCell(image, 2, 0, false, Rgb(0, screen::kBackground));
  }
}

TEST_F(Screenshot, BrailleConcaveStyles) {
  options().SetDisplayFormat(0);
  options().SetConcaveDisplay(1);
  for (int style : {0, 1}) {
    options().SetBrailleGlyphStyle(style);
    ShowLines({kCells, "AB"});
    const QImage& image = Shot("braille_concave_style" + std::to_string(style));
    ExpectCells(image, kCells, true, style);
    // Cell A sits at the right end of the row with its dot in the right column.
    const QPoint a = CellOrigin(0, 0, true);
    EXPECT_GT(a.x(), CellOrigin(4, 0, true).x());
    EXPECT_EQ(image.pixel(DotPixel(a, 1, false)), Rgb(0, screen::kBackground));
  }
}

TEST_F(Screenshot, KanaDisplayInEachScheme) {
  options().SetDisplayFormat(1);
  options().SetLinesPerPage(25);
  for (int scheme = 0; scheme < 3; ++scheme) {
    options().SetColourScheme(scheme);
    ShowLines({"AB", "AB KA", "KA"}, true);  // row 0 is a page line
    const QImage& image = Shot("kana_scheme" + std::to_string(scheme));
    const QRgb bg = Rgb(scheme, screen::kBackground);
    EXPECT_EQ(image.pixel(0, 0 * h() + h() - 1), bg);
    // Page-line row in colour 3, ordinary row in colour 2, blanks empty.
    EXPECT_GT(CountInCell(image, 0, 0, Rgb(scheme, screen::kPageLineCells)), 8);
    EXPECT_GT(CountInCell(image, 0, 1, Rgb(scheme, screen::kRowCells)), 8);
    EXPECT_GT(CountInCell(image, 1, 1, Rgb(scheme, screen::kRowCells)), 8);
    if (Rgb(scheme, screen::kPageLineCells) != Rgb(scheme, screen::kRowCells)) {
      EXPECT_EQ(CountInCell(image, 0, 0, Rgb(scheme, screen::kRowCells)), 0);
    }
    ExpectBlankCell(image, 2, 1, false, bg);
    ExpectBlankCell(image, 10, 1, false, bg);
    // Line numbers in colour 1 in the margin.
    int numbers = 0;
    for (int y = h(); y < 2 * h(); ++y) {
      for (int x = 0; x < 2 * w(); ++x) numbers += image.pixel(x, y) == Rgb(scheme, 1);
    }
    EXPECT_GT(numbers, 8);
    // The rows past the document's end are background.
    EXPECT_EQ(image.pixel(CellOrigin(0, 5, false) + QPoint(w() / 2, h() / 2)), bg);
    // Info band framed in colour 7 on colour 0; function-key bands in colour 17.
    const screen::ScreenGeometry& g = frame().screen().geometry();
    EXPECT_EQ(image.pixel(0, g.info_band.y), Rgb(scheme, screen::kEchoCells));
    EXPECT_EQ(image.pixel(g.width - 3, g.info_band.y + g.info_band.height / 2), bg);
    EXPECT_EQ(image.pixel(g.width - 3, g.key_band1.y + 3), Rgb(scheme, screen::kKeyBandBackground));
    EXPECT_EQ(image.pixel(g.width - 3, g.key_band2.y + 3), Rgb(scheme, screen::kKeyBandBackground));
  }
}

TEST_F(Screenshot, InfoBandEchoShowsWholeCells) {
  options().SetDisplayFormat(1);
  options().SetLineNumbers(1);
  ShowLines({"=#"});
  const QImage& image = Shot("kana_info_band_echo");
  const screen::ScreenGeometry& g = frame().screen().geometry();
  const QPoint first(2 * w(), g.info_band.y + screen::kInfoTextOffset);
  const QPoint second = first + QPoint(pitch(), 0);
  const QRgb echo = Rgb(0, screen::kEchoCells);
  for (int dot = 1; dot <= 6; ++dot) {
    EXPECT_EQ(image.pixel(DotPixel(first, dot, false)), echo) << dot;
    const bool raised = dot >= 3;  // "#": dots 3 4 5 6
    EXPECT_EQ(image.pixel(DotPixel(second, dot, false)) == echo, raised) << dot;
  }
  // The band holds the whole cell: its bottom dots lie above the band's end.
  EXPECT_LT(DotPixel(first, 3, false).y(), g.info_band.Bottom() - 1);
}

TEST_F(Screenshot, SteadyCursorIsInverted) {
  options().SetDisplayFormat(1);
  options().SetCaretBlinking(0);
  options().SetColourScheme(0);
  ShowLines({"AB"});
  const QImage& image = Shot("kana_steady_cursor");
  const QPoint o = CellOrigin(0, 0, false);
  EXPECT_EQ(image.pixel(o), Rgb(0, screen::kSteadyCursor));
  const screen::Rgb inverted = screen::Complement(screen::ColourOf(0, screen::kRowCells));
  EXPECT_GT(CountInCell(image, 0, 0, qRgb(inverted.r, inverted.g, inverted.b)), 8);
  EXPECT_EQ(image.pixel(CellOrigin(1, 0, false)), Rgb(0, screen::kBackground));
}

}  // namespace
}  // namespace rovo::ui
