// A key event entering the editor window until its repaint has ended, in the
// kana display of a 100,000-line document: a typed cell (romaji "A", then
// BackSpace, in turn) and a caret key (Right, then Left, in turn).
//
// Goals: median under 2 ms per key event; a typed cell within 10 times the
// baseline, and the same after 10,000 typed cells as after 10.
// Baseline in the same run: the same key events into a plain Qt widget that
// repaints one row of kana text for each.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <string>

#include "bench/support/plain_row.h"
#include "bench/support/qt_bench.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/ui/editor/editor_frame.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kLines = 100000;

// Words of Japanese braille: kana, voiced kana, numbers, a Latin word.
const char* const kWords[] = {"KA", "\"KA", "RE", "WA", "#AJ", "NO", ";AB", "8RA3", "TO", "MI"};

std::string SampleLine(size_t seed) {
  std::string line;
  for (size_t i = seed;; ++i) {
    const std::string word = kWords[(i * 7 + seed) % std::size(kWords)];
    if (line.size() + word.size() + 1 > 32) break;
    if (!line.empty()) line += ' ';
    line += word;
  }
  return line;
}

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
    for (size_t i = 0; i < kLines; ++i) d.body().push_back(SampleLine(i));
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

// A and BackSpace in turn; a run that ends after an A takes it back
// outside the timing, so that every run starts from the same document.
void TypeAndTakeBack(benchmark::State& state, Window& w) {
  bool type = true;
  for (auto _ : state) {
    if (type)
      rovo::bench::TypeKey(w.target(), Qt::Key_A, "A");
    else
      rovo::bench::TypeKey(w.target(), Qt::Key_Backspace, QString());
    type = !type;
  }
  if (!type) rovo::bench::TypeKey(w.target(), Qt::Key_Backspace, QString());
}

void TypeCells(Window& w, int cells) {
  for (int i = 0; i < cells; ++i) {
    rovo::bench::TypeKey(w.target(), Qt::Key_A, "A");
    rovo::bench::TypeKey(w.target(), Qt::Key_Backspace, QString());
  }
}

void BM_TypedCell(benchmark::State& state) {
  TypeAndTakeBack(state, TheWindow());
}
BENCHMARK(BM_TypedCell)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same keys after 10 and after 10,000 typed (and taken back) cells:
// what a key costs must not grow with what was typed before it.
void BM_TypedCellAfterTen(benchmark::State& state) {
  Window& w = TheWindow();
  rovo::DeleteBufferFiles();
  TypeCells(w, 10);
  TypeAndTakeBack(state, w);
}
BENCHMARK(BM_TypedCellAfterTen)
    ->Iterations(20)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_TypedCellAfterTenThousand(benchmark::State& state) {
  Window& w = TheWindow();
  rovo::DeleteBufferFiles();
  TypeCells(w, 10000);
  TypeAndTakeBack(state, w);
}
BENCHMARK(BM_TypedCellAfterTenThousand)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_CaretKey(benchmark::State& state) {
  Window& w = TheWindow();
  bool right = true;
  for (auto _ : state) {
    rovo::bench::TypeKey(w.target(), right ? Qt::Key_Right : Qt::Key_Left, QString());
    right = !right;
  }
}
BENCHMARK(BM_CaretKey)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The editor's windows (made first) stand beside the plain row, as in use.
void BM_PlainWidgetKey(benchmark::State& state) {
  TheWindow();
  rovo::bench::TypeIntoPlainRow(state);
}
BENCHMARK(BM_PlainWidgetKey)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(
      argc, argv,
      {{"BM_TypedCell/repeats:7", "BM_PlainWidgetKey/repeats:7", 10.0},
       {"BM_TypedCellAfterTenThousand/iterations:20/repeats:3",
        "BM_TypedCellAfterTen/iterations:20/repeats:15", 1.25},
       {"BM_TypedCellAfterTenThousand/iterations:20/repeats:3", "BM_PlainWidgetKey/repeats:7",
        10.0},
       rovo::bench::Under("BM_TypedCell/repeats:7", 2, "ms"),
       rovo::bench::Under("BM_CaretKey/repeats:7", 2, "ms"),
       {"BM_CaretKey/repeats:7", "BM_PlainWidgetKey/repeats:7", 0}});
}
