// Recall by key while typing: NONCONVERT held and a key pressed in the kana
// display of a 100,000-line document, from the key event to the end of the
// repaint (a one-cell short text goes in, then BackSpace takes it out, in
// turn; NONCONVERT is held throughout), and the list of the registration
// window drawn.
//
// Goal: median under 2 ms per key event, as typing a cell.
// Baselines in the same run: the same key events into a plain Qt widget
// that repaints one row of kana text for each; typing a cell in the editor.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <string>

#include "bench/support/memory_runtime_folder.h"
#include "bench/support/plain_row.h"
#include "bench/support/qt_bench.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/shorttext/short_text_window.h"
#include "rovo/ui/shorttext/short_text_windows.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kLines = 100000;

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
  rovo::bench::MemoryRuntimeFolder runtime;
  std::unique_ptr<rovo::ui::EditorFrame> frame;
  std::unique_ptr<rovo::ui::ShortTextWindows> short_texts;

  Window() {
    frame = std::make_unique<rovo::ui::EditorFrame>(rovo::ui::EditorFrame::Setup{false});
    short_texts = std::make_unique<rovo::ui::ShortTextWindows>(*frame);
    short_texts->store().SetValueAt(1, "K");  // ｱ: な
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

Window* the_window = nullptr;  // made on first use, gone before the application

Window& TheWindow() {
  if (!the_window) the_window = new Window;
  return *the_window;
}

void BM_RecallByKey(benchmark::State& state) {
  Window& w = TheWindow();
  // NONCONVERT stays held, as a hand holds it over several recalls.
  rovo::bench::SendKeyEvent(w.target(), QEvent::KeyPress, Qt::Key_Muhenkan, QString());
  bool recall = true;
  for (auto _ : state) {
    rovo::bench::TypeKey(w.target(), recall ? Qt::Key_A : Qt::Key_Backspace,
                         recall ? "a" : QString());
    recall = !recall;
  }
  rovo::bench::SendKeyEvent(w.target(), QEvent::KeyRelease, Qt::Key_Muhenkan, QString());
}
BENCHMARK(BM_RecallByKey)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_TypedCell(benchmark::State& state) {
  Window& w = TheWindow();
  bool type = true;
  for (auto _ : state) {
    rovo::bench::TypeKey(w.target(), type ? Qt::Key_A : Qt::Key_Backspace, type ? "a" : QString());
    type = !type;
  }
}
BENCHMARK(BM_TypedCell)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_RegistrationList(benchmark::State& state) {
  Window& w = TheWindow();
  rovo::ui::ShortTextWindow& reg = w.short_texts->registration();
  for (auto _ : state) {
    benchmark::DoNotOptimize(reg.view().Draw(600, 800));
  }
}
BENCHMARK(BM_RegistrationList)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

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
      {rovo::bench::Under("BM_RecallByKey/repeats:7", 2, "ms"),
       {"BM_RecallByKey/repeats:7", "BM_PlainWidgetKey/repeats:7", 0},
       {"BM_RecallByKey/repeats:7", "BM_TypedCell/repeats:7", 0},
       {"BM_RegistrationList/repeats:7", "BM_PlainWidgetKey/repeats:7", 0}},
      [] { delete the_window; });
}
