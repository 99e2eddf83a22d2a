// Typing with the edit history and the background recovery copy, in the
// real window on the offscreen platform, each key until its repaint ended:
// - a typed cell with undo recording on, against the same window with the
//   recorder taken off the line lists (goal: within 1.1x);
// - on a book of 4,000 pages, the longest key typed while the recovery copy
//   is written on its thread, against the median typed key of the same
//   book without a write (goal: within 2x);
// - for information: taking the book's bytes for the copy (the part that
//   runs on the window thread, when the timer fires) against a typed key.
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/support/memory_runtime_folder.h"
#include "bench/support/qt_bench.h"
#include "rovo/core/document/recovery.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_history.h"
#include "rovo/ui/files/recovery_keeper.h"
#include "tests/support/sandbox.h"

namespace {

using rovo::ui::EditorFrame;

struct Window {
  rovo::testing::Sandbox sandbox;
  rovo::bench::MemoryRuntimeFolder runtime;
  std::unique_ptr<EditorFrame> frame;

  explicit Window(size_t lines) {
    frame = std::make_unique<EditorFrame>(EditorFrame::Setup{false});
    frame->resize(900, 700);
    frame->show();
    rovo::OptionStore& o = frame->options();
    o.SetCellsPerLine(32);
    o.SetLinesPerPage(25);
    o.SetPageLineProcessing(0);
    rovo::BrailleDocument& d = frame->document();
    d.AdoptLayoutFromSettings();
    d.body().clear();
    d.page_lines().clear();
    for (size_t i = 0; i < lines; ++i)
      d.body().push_back(i == 0 ? "" : "ABCD EFG HIJ ABCDEF GHIJ ABCDEF");
    d.SetInputMethod(2);
    Home();
  }
  void Home() {
    rovo::BrailleDocument& d = frame->document();
    d.body().Set(0, "");
    d.SetTopLine(0);
    d.SetCaret(0, 0);
    frame->history().DocumentReplaced();
    frame->screen().UpdateScrollRange();
    frame->Repaint();
    QApplication::processEvents();
  }
  // "ka": one cell, two keys.
  void TypeCell() {
    QWidget* client = &frame->client();
    rovo::bench::TypeKey(client, Qt::Key_K, "k");
    rovo::bench::TypeKey(client, Qt::Key_A, "a");
  }
  size_t LineLength() { return frame->document().body()[0].size(); }
};

Window& Small(bool recorded) {
  static Window* windows[2] = {nullptr, nullptr};
  Window*& w = windows[recorded ? 1 : 0];
  if (!w) {
    w = new Window(200);
    if (!recorded) {
      w->frame->document().body().SetRecorder(nullptr);
      w->frame->document().page_lines().SetRecorder(nullptr);
    }
  }
  return *w;
}

Window& Book() {
  static Window* w = new Window(100000);  // 4,000 pages of 25 lines
  return *w;
}

void TypeCells(benchmark::State& state, Window& w) {
  for (auto _ : state) {
    w.TypeCell();
    if (w.LineLength() >= 30) {
      state.PauseTiming();
      w.Home();
      state.ResumeTiming();
    }
  }
}

void BM_TypedCellRecorded(benchmark::State& state) {
  TypeCells(state, Small(true));
}
void BM_TypedCellUnrecorded(benchmark::State& state) {
  TypeCells(state, Small(false));
}
BENCHMARK(BM_TypedCellUnrecorded)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedCellRecorded)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_TypedCellBigBook(benchmark::State& state) {
  TypeCells(state, Book());
}
BENCHMARK(BM_TypedCellBigBook)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Each iteration: one write of the 4,000-page copy; its time is the longest
// typed cell while the write ran.
void BM_LongestCellDuringRecoveryWrite(benchmark::State& state) {
  Window& w = Book();
  rovo::ui::RecoveryKeeper::Timing now_please;
  now_please.pause = now_please.longest = std::chrono::seconds(0);
  now_please.tick = std::chrono::hours(1);
  rovo::ui::RecoveryKeeper keeper(
      *w.frame, [&w] { return w.sandbox.root() + "/book.vka"; }, now_please);
  int keys = 0;
  for (auto _ : state) {
    w.TypeCell();  // a change to write
    keeper.Tick(std::chrono::steady_clock::now());
    keeper.Tick(std::chrono::steady_clock::now());
    if (!keeper.writing()) state.SkipWithError("no write started");
    double longest = 0;
    while (keeper.writing()) {
      QElapsedTimer timer;
      timer.start();
      w.TypeCell();
      longest = std::max(longest, timer.nsecsElapsed() / 1e9);
      ++keys;
      if (w.LineLength() >= 30) w.Home();
    }
    state.SetIterationTime(longest);
  }
  state.counters["cells_typed_during_writes"] = keys;
  state.counters["copies_written"] = keeper.writes();
}
BENCHMARK(BM_LongestCellDuringRecoveryWrite)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_RecoverySnapshot(benchmark::State& state) {
  Window& w = Book();
  for (auto _ : state) {
    benchmark::DoNotOptimize(rovo::RecoveryBytes(w.frame->document(), w.frame->catalog()));
  }
}
BENCHMARK(BM_RecoverySnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(
      argc, argv,
      {{"BM_TypedCellRecorded/repeats:7", "BM_TypedCellUnrecorded/repeats:7", 1.1},
       {"BM_LongestCellDuringRecoveryWrite/iterations:10/manual_time",
        "BM_TypedCellBigBook/repeats:7", 2.0},
       {"BM_RecoverySnapshot", "BM_TypedCellBigBook/repeats:7", 0}});
}
