// Ctrl+1 to the first samples: the editor's side reads the caret cell and
// posts it over the bus, the real rovotalker speaks it into a WAV file, and
// the clock stops when the file holds its first samples. The baseline is the
// engine's own synthesis inside this process, call to first samples, with
// the talker's buffer length: the same synthesis without the hand-over
// between processes. Goal: within 20x of it. Shown for information: espeak-ng
// started as a program ("espeak-ng -v ja --stdout") until its first samples,
// which pays for a process start the talker does not.
#include <espeak-ng/speak_lib.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "bench/support/ratio_report.h"
#include "platform/child_process.h"
#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "protocols/talker.h"
#include "rovo/core/companions/speech/bus_speech_port.h"
#include "rovo/core/companions/speech/speech_reader.h"
#include "tests/support/sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::atomic<bool> first_samples{false};

void BM_EspeakFirstSamples(benchmark::State& state) {
  static const bool ready = [] {
    espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, 0);
    espeak_SetVoiceByName("ja");
    espeak_SetSynthCallback([](short* wav, int count, espeak_EVENT*) -> int {
      if (wav && count > 0) first_samples = true;
      return first_samples ? 1 : 0;  // the first samples are all we time
    });
    return true;
  }();
  (void)ready;
  const char text[] = "あ";
  for (auto _ : state) {
    first_samples = false;
    const auto start = Clock::now();
    espeak_Synth(text, sizeof text, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!first_samples) state.SkipWithError("espeak-ng gave no samples");
  }
}
BENCHMARK(BM_EspeakFirstSamples)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

extern "C" char** environ;

void BM_EspeakProgramFirstSamples(benchmark::State& state) {
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char program[] = "espeak-ng", v[] = "-v", ja[] = "ja", stdout_option[] = "--stdout";
    char text[] = "あ";
    char* argv[] = {program, v, ja, stdout_option, text, nullptr};
    const auto start = Clock::now();
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    size_t got = 0;
    char buffer[4096];
    // The 44-byte WAV header comes first; then the samples.
    while (error == 0 && got <= 44) {
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    close(out[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (got <= 44) state.SkipWithError("espeak-ng gave no samples");
  }
}
BENCHMARK(BM_EspeakProgramFirstSamples)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

class TalkerRun {
 public:
  TalkerRun() {
    fs::create_directories(wav_);
    bus_ = std::make_unique<platform::WindowBus>();
    editor_ = bus_->Register("bench editor", protocols::editor_window::kFrameClass);
    talker_.Start(ROVOTALKER_PROGRAM, {"--wav-folder", wav_.string()});
    const std::string talker_title = platform::Utf8ToSjis(protocols::talker::kTalkerTitle);
    for (int i = 0; i < 500 && !bus_->FindWindow(std::nullopt, talker_title); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~TalkerRun() { talker_.Stop(); }

  platform::WindowBus& bus() { return *bus_; }
  fs::path Wav(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "speech-%04d.wav", n);
    return wav_ / name;
  }
  bool WaitForAnswer() { return editor_->Receive(10000).has_value(); }

 private:
  rovo::testing::Sandbox sandbox_;
  fs::path wav_ = fs::path(getenv("XDG_RUNTIME_DIR")) / "wav";
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<platform::BusWindow> editor_;
  platform::ChildProcess talker_;
};

void BM_CaretCellToTalkerFirstSamples(benchmark::State& state) {
  static TalkerRun run;
  rovo::OptionStore options;
  options.SetSpeechDevice(1);
  rovo::BrailleDocument document(options);
  document.InitEmpty();
  document.PutLine(0, "A", rovo::PutHow::kReplace);  // "あ" under the caret
  rovo::KanaTranslator translator(options);
  rovo::speech::BusSpeechPort port(run.bus(), "");
  rovo::speech::SpeechReader reader(document, translator, port);
  static int n = 0;
  for (auto _ : state) {
    const fs::path wav = run.Wav(++n);
    const auto start = Clock::now();
    reader.ReadCaretCell();
    while (!fs::exists(wav) || fs::file_size(wav) <= 44) {
      if (Clock::now() - start > std::chrono::seconds(10)) {
        state.SkipWithError("the talker gave no samples");
        return;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    run.WaitForAnswer();  // the next text must not cut this one off
  }
}
BENCHMARK(BM_CaretCellToTalkerFirstSamples)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_CaretCellToTalkerFirstSamples/iterations:1/repeats:25/manual_time",
        "BM_EspeakFirstSamples/iterations:1/repeats:25/manual_time", 20},
       {"BM_CaretCellToTalkerFirstSamples/iterations:1/repeats:25/manual_time",
        "BM_EspeakProgramFirstSamples/iterations:1/repeats:25/manual_time", 0}});
}
