// Drawing the editor window into an off-screen image: a full repaint of a
// 40-row, 32-cell kana display with line numbers, and the work after one
// typed cell (translate and paint its row, the info band, the title).
//
// Goals: full repaint under 5 ms; after a typed cell under 1 ms.
// Baseline in the same run: the same 40 rows of kana drawn the plain Qt way,
// one QPainter::drawText per row, into the same image.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/ui/editor/display_list_painter.h"
#include "tests/support/sandbox.h"

namespace {

using rovo::screen::DisplayList;
using rovo::screen::PixelRect;

constexpr int kRows = 40;
constexpr int kColumns = 32;

// Japanese braille as a transcriber writes it: kana, voiced kana, numbers
// with their sign, a Latin word, brackets and blanks between words.
const char* const kWords[] = {"KA", "\"KA", "RE",  "WA", "#AJ",  "NO", ";AB", "8RA3", "TO",
                              "MI", "\"TE", ",HA", "SU", "#BCD", "YO", "@KU", "-",    "RI"};

std::string SampleLine(size_t seed) {
  std::string line;
  for (size_t i = seed;; ++i) {
    const std::string word = kWords[(i * 7 + seed) % std::size(kWords)];
    if (line.size() + word.size() + 1 > kColumns) break;
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}

// The surface of the window, painting into an image as the client widget does.
class ImageSurface : public rovo::screen::ScreenSurface {
 public:
  ImageSurface(rovo::ui::DisplayListPainter& painter, int width, int height)
      : painter_(painter), image(width, height, QImage::Format_RGB32) {
    image.fill(Qt::black);
  }
  void Draw(const DisplayList& list) override {
    QPainter p(&image);
    painter_.Paint(p, list);
  }
  void ScrollPixels(int top, int bottom, int dy) override {
    const qsizetype line = image.bytesPerLine();
    const int rows = bottom - top - std::abs(dy);
    if (rows <= 0) return;
    uchar* bits = image.bits();
    if (dy < 0)
      std::memmove(bits + top * line, bits + (top - dy) * line, rows * line);
    else
      std::memmove(bits + (top + dy) * line, bits + top * line, rows * line);
  }
  void SetCaret(std::optional<PixelRect>) override {}
  void SetTitle(const std::string& t) override { title = QString::fromStdString(t); }
  void SetScrollRange(int) override {}
  void SetScrollPosition(int) override {}

  rovo::ui::DisplayListPainter& painter_;
  QImage image;
  QString title;
};

struct Window {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::BrailleDocument document{options};
  rovo::KanaTranslator translator{options};
  rovo::ui::DisplayListPainter painter;
  std::unique_ptr<ImageSurface> surface;
  std::unique_ptr<rovo::screen::EditorScreen> screen;

  Window() {
    options.SetCellsPerLine(kColumns);
    options.SetLinesPerPage(25);
    options.SetPageLineProcessing(1);
    options.SetLineNumbers(1);
    options.SetDisplayFormat(1);
    for (size_t i = 0; i < 400; ++i) {
      (i % 25 == 0 ? document.page_lines() : document.body()).push_back(SampleLine(i));
    }
    const rovo::screen::FontMeasures m = painter.measures();
    const int width = 2 * m.w + kColumns * (m.w + 1) + 2 * m.w;
    const int height = kRows * m.h + (m.h + 4 * m.e) + 2 * (m.h + m.e);
    surface = std::make_unique<ImageSurface>(painter, width, height);
    screen = std::make_unique<rovo::screen::EditorScreen>(document, translator, options, *surface);
    screen->Create(m);
    screen->Resize(width, height);
    screen->DocumentSetUp();
    document.SetTopLine(10);
    document.SetCaret(5, 17);
    if (options.ScreenRows() != kRows)
      std::fprintf(stderr, "screen rows: %d\n", options.ScreenRows());
    screen->Paint();
  }
};

Window& TheWindow() {
  static Window window;
  return window;
}

void BM_FullRepaint(benchmark::State& state) {
  Window& w = TheWindow();
  for (auto _ : state) {
    w.screen->EraseScreen();
    w.screen->RedrawScreen();
  }
}

void BM_AfterTypedCell(benchmark::State& state) {
  Window& w = TheWindow();
  const unsigned row = w.document.CursorRow();
  const size_t line_index = w.document.CaretLine();
  std::string line;
  w.document.GetLine(line_index, line);
  size_t i = 0;
  for (auto _ : state) {
    // The cell at the caret changes, as typing in overwrite mode does.
    line[5] = static_cast<char>('A' + (i++ % 20));
    w.document.PutLine(line_index, line, rovo::PutHow::kReplace);
    w.screen->RedrawRows(static_cast<int>(row), static_cast<int>(row));
    w.screen->PlaceCaret();
  }
}

void BM_FullRepaintBraille(benchmark::State& state) {
  Window& w = TheWindow();
  w.options.SetDisplayFormat(0);
  for (auto _ : state) {
    w.screen->EraseScreen();
    w.screen->RedrawScreen();
  }
  w.options.SetDisplayFormat(1);
}

// The baseline: the visible rows translated once, then drawn with one
// QPainter::drawText per row in the same font, colours and image.
void BM_PlainDrawTextRows(benchmark::State& state) {
  Window& w = TheWindow();
  std::vector<QString> rows;
  for (int r = 0; r < kRows; ++r) {
    std::string line;
    w.document.GetScreenLine(static_cast<unsigned>(r), line);
    std::u16string text;
    w.translator.Translate(line, text, rovo::TranslationForm::kScreen);
    rows.push_back(QString::fromStdU16String(u"01：" + text + u"◇"));
  }
  const int h = w.painter.measures().h;
  for (auto _ : state) {
    QPainter p(&w.surface->image);
    p.setFont(w.painter.font());
    p.fillRect(w.surface->image.rect(), Qt::black);
    p.setPen(QColor(0, 255, 0));
    for (int r = 0; r < kRows; ++r) p.drawText(0, r * h + 18, rows[static_cast<size_t>(r)]);
  }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AfterTypedCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintBraille)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDrawTextRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return rovo::bench::RunWithRatios(argc, argv,
                                    {rovo::bench::Under("BM_FullRepaint", 5, "ms"),
                                     rovo::bench::Under("BM_AfterTypedCell", 1, "ms"),
                                     {"BM_FullRepaint", "BM_PlainDrawTextRows", 0},
                                     {"BM_FullRepaintBraille", "BM_PlainDrawTextRows", 0},
                                     {"BM_AfterTypedCell", "BM_FullRepaint", 0}});
}
