// Closing all of eight unmodified editors (real rovo processes) from a ninth,
// until the last of them has ended, against closing the same eight one by one
// (each asked to close and waited for) in the same run. Close-all waits for
// each editor to leave instead of pausing a fixed time after each.
//
// Goal: close-all within 2x the eight single closes.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <vector>

#include "bench/support/qt_bench.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/window_life.h"
#include "rovo/ui/files/frame_file_commands.h"
#include "tests/support/sandbox.h"

namespace {

constexpr int kEditors = 8;

struct Editors {
  std::vector<std::unique_ptr<QProcess>> processes;
  std::vector<platform::WindowId> windows;
};

std::vector<platform::WindowId> EditorWindows(platform::WindowBus& bus) {
  std::vector<platform::WindowId> ids;
  for (const platform::WindowInfo& w : bus.Windows()) {
    if (w.window_class == protocols::editor_window::kFrameClass) ids.push_back(w.id);
  }
  return ids;
}

bool HasWindowOf(platform::WindowBus& bus, qint64 pid) {
  for (const platform::WindowInfo& w : bus.Windows()) {
    if (w.window_class == protocols::editor_window::kFrameClass && w.process.pid == pid)
      return true;
  }
  return false;
}

// Eight untitled editors, each with its own window on the bus before the
// next starts (a count of windows could take a window that is going for a
// new one); false when one never came.
bool StartEditors(platform::WindowBus& bus, Editors& editors) {
  for (int i = 0; i < kEditors; ++i) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(ROVO_PROGRAM, {});
    QElapsedTimer timer;
    timer.start();
    while (!HasWindowOf(bus, process->processId())) {
      if (timer.elapsed() > 20000) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    editors.processes.push_back(std::move(process));
  }
  return true;
}

// Close-all asks the editors of the shared window list, where an editor
// enters a little after its window is on the bus: all eight and the asking
// one must be there.
bool AllListed(rovo::ui::EditorFrame& frame) {
  QElapsedTimer timer;
  timer.start();
  while (!frame.window_list() ||
         frame.window_list()->ListWindows(rovo::kWindowSlots).size() < kEditors + 1u) {
    if (timer.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool AllEnded(Editors& editors, int ms) {
  for (auto& p : editors.processes) {
    if (p->state() != QProcess::NotRunning && !p->waitForFinished(ms)) return false;
  }
  return true;
}

void BM_EightSingleCloses(benchmark::State& state) {
  rovo::testing::Sandbox sandbox;
  platform::WindowBus bus;
  for (auto _ : state) {
    Editors editors;
    if (!StartEditors(bus, editors)) {
      state.SkipWithError("an editor did not start");
      break;
    }
    const std::vector<platform::WindowId> ids = EditorWindows(bus);
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < ids.size(); ++i) {
      bus.PostMessage(ids[i], platform::kCloseMessage);
      while (bus.IsAlive(ids[i])) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const bool ended = AllEnded(editors, 10000);
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (!ended) {
      state.SkipWithError("an editor did not end");
      break;
    }
  }
}
BENCHMARK(BM_EightSingleCloses)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CloseAllOfEight(benchmark::State& state) {
  rovo::testing::Sandbox sandbox;
  for (auto _ : state) {
    // The asking editor, as the program makes it.
    rovo::ui::EditorFrame frame(rovo::ui::EditorFrame::Setup{true});
    rovo::ui::FrameFileCommands files(frame, "-N");
    rovo::ui::WindowLife life(frame, files.commands(), files.window());
    frame.show();
    QApplication::processEvents();
    platform::WindowBus bus;
    Editors editors;
    if (!StartEditors(bus, editors) || !AllListed(frame)) {
      state.SkipWithError("an editor did not start");
      break;
    }
    QElapsedTimer timer;
    timer.start();
    frame.MenuAction(rovo::screen::kMenuFileExitAll)->trigger();
    const bool ended = AllEnded(editors, 10000);
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (!ended) {
      state.SkipWithError("an editor did not end");
      break;
    }
  }
}
BENCHMARK(BM_CloseAllOfEight)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(argc, argv,
                                      {{"BM_CloseAllOfEight/iterations:3/manual_time",
                                        "BM_EightSingleCloses/iterations:3/manual_time", 2.0}});
}
