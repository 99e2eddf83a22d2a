// The check list window shown for a 4,000-page book with 1,000 faults (the
// book checked, the table filled and painted) against `rovoconv check` on
// the same book's file, measured in the same run.
#include <QApplication>
#include <QTableWidget>

#include <memory>
#include <string>

#include "bench/support/qt_bench.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/export/vka_book.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/check_list_window.h"
#include "rovo/ui/editor/editor_frame.h"
#include "tests/support/sandbox.h"
#include "tools/rovoconv/rovoconv.h"

namespace {

// Times two routes to the same faults: the editor's check list window refreshed and painted, and
// rovoconv's check command run inside this process. Both benchmarks share one Setup, which writes
// the book to a sandbox file, opens it in an editor frame and triggers the menu action before
// looking for the window. Whichever benchmark calls TheSetup first builds it ahead of its loop, so
// no timing includes it.
constexpr size_t kLines = 4000 * 22;
constexpr size_t kFaultEvery = kLines / 1000;

// Drops the listing but counts its bytes, so that BM_RovoconvCheck can tell an empty result.
struct Discard : rovoconv::Console {
  bool Out(std::string_view bytes) override {
    written += bytes.size();
    return true;
  }
  void Err(std::string_view) override {}
  size_t written = 0;
};

struct Setup {
  rovo::testing::Sandbox sandbox;
  std::string path = sandbox.File("book.vka");
  std::unique_ptr<rovo::ui::EditorFrame> frame;
  rovo::ui::CheckListWindow* window = nullptr;

  Setup() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < kLines; ++i) {
      // Full lines that break no rule; every 88th indented by one blank.
      lines.push_back(i % kFaultEvery == 1 ? " KLMN OPQR KLMN OPQR KLMN OPQR K"
                                           : "KLMN OPQR KLMN OPQR KLMN OPQR KL");
    }
    std::string vka = rovo::BuildVkaFile(std::string(504, ' '), lines, {32, 22});
    rovo::testing::WriteFile(path, vka);
    frame = std::make_unique<rovo::ui::EditorFrame>(rovo::ui::EditorFrame::Setup{false});
    // These two options must match the arguments in BM_RovoconvCheck, or the two sides would check
    // by different rules.
    frame->options().SetPageLineProcessing(0);
    frame->options().SetDataCheckLevel(2);
    frame->show();
    frame->OpenFile(path);
    rovo::ui::ServeCheckListMenu(*frame);
    frame->MenuAction(rovo::screen::kMenuToolCheckList)->trigger();
    QApplication::processEvents();
    window = frame->findChild<rovo::ui::CheckListWindow*>();
  }
};

Setup& TheSetup() {
  // Never deleted, so the frame is not left to static destruction; the callable in main resets it.
  static Setup* setup = new Setup;
  return *setup;
}

void BM_RovoconvCheck(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    Discard console;
    rovoconv::Run({"check", s.path, "--level", "2", "--page-line-processing", "off"}, console);
    if (console.written == 0) state.SkipWithError("no faults listed");
  }
}
BENCHMARK(BM_RovoconvCheck)->Unit(benchmark::kMillisecond);

void BM_CheckListShown(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    s.window->Refresh();
    // repaint() paints at once, where update() would only queue the painting.
    s.window->table().repaint();
    QApplication::processEvents();
    if (s.window->faults().size() != 1000) {
      state.SkipWithError(("faults: " + std::to_string(s.window->faults().size())).c_str());
    }
  }
}
BENCHMARK(BM_CheckListShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(argc, argv, {{"BM_CheckListShown", "BM_RovoconvCheck", 2.0}},
                                      [] { TheSetup().frame.reset(); });
}
