// A cell typed into the info band (romaji "A", then BackSpace, in turn)
// while the search string is entered, key event to the end of its repaint,
// in the kana display of a 100,000-line document.
//
// Goal: median under 2 ms per key event, as for typing into the document.
// Baseline in the same run: the same keys typed into the document.
#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>

#include "bench/support/qt_bench.h"
#include "rovo/core/screen/info_band.h"
#include "rovo/ui/editor/editor_frame.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kLines = 100000;
// Short enough that a typed cell never re-flows the paragraph.
const std::string kLine = "KA \"KA RE WA #AJ NO";

struct Window {
  rovo::testing::Sandbox sandbox;
  std::unique_ptr<rovo::ui::EditorFrame> frame;

  Window() {
    frame = std::make_unique<rovo::ui::EditorFrame>(rovo::ui::EditorFrame::Setup{false});
    frame->resize(900, 700);
    frame->show();
    QApplication::processEvents();
    rovo::BrailleDocument& d = frame->document();
    frame->options().SetPageLineProcessing(0);
    d.body().clear();
    d.page_lines().clear();
    for (size_t i = 0; i < kLines; ++i) d.body().push_back(kLine);
    d.SetInputMethod(2);
    d.SetTopLine(kLines / 2);
    d.SetCaret(4, 0);
    frame->screen().UpdateScrollRange();
    frame->SetDisplayFormat(1);  // kana
    frame->screen().PlaceCaret();
    QApplication::processEvents();
  }
  QWidget* target() { return &frame->client(); }
};

Window& TheWindow() {
  static Window* w = new Window;
  return *w;
}

void TypeInTurn(benchmark::State& state, Window& w) {
  bool type = true;
  for (auto _ : state) {
    if (type)
      rovo::bench::TypeKey(w.target(), Qt::Key_A, "A");
    else
      rovo::bench::TypeKey(w.target(), Qt::Key_Backspace, QString());
    type = !type;
  }
}

void BM_BandTypedCell(benchmark::State& state) {
  Window& w = TheWindow();
  rovo::bench::TypeKey(w.target(), Qt::Key_F6, QString());
  if (rovo::screen::InfoBandEntryMode() != 2) state.SkipWithError("no string entry");
  TypeInTurn(state, w);
  rovo::bench::TypeKey(w.target(), Qt::Key_Escape, QString());
}
BENCHMARK(BM_BandTypedCell)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_DocumentTypedCell(benchmark::State& state) {
  Window& w = TheWindow();
  if (rovo::screen::InfoBandEntryMode() != 0) state.SkipWithError("string entry left on");
  TypeInTurn(state, w);
}
BENCHMARK(BM_DocumentTypedCell)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(
      argc, argv,
      {rovo::bench::Under("BM_BandTypedCell/repeats:7", 2, "ms"),
       {"BM_BandTypedCell/repeats:7", "BM_DocumentTypedCell/repeats:7", 0}});
}
