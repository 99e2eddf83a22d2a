// A push and a pop on the delete buffer holding 1,000 lines, against the
// baseline of reading and rewriting the same file once (the least any
// shared, file-backed push can do). Goal: under 1 ms each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "platform/safe_file.h"
#include "rovo/core/services/delete_buffer.h"

namespace {

using Clock = std::chrono::steady_clock;
// Each benchmark leaves its averages here under a fixed key, and main reads them by the same keys.
// The library may call a benchmark function more than once while it settles the iteration count; a
// later call overwrites the earlier value.
std::map<std::string, double> figures;
const std::string kLine(40, 'A');

// The folder is made and filled on the first call only. Later calls return the same path, so both
// benchmarks work on the same folder, whichever runs first. The path ends in a slash, so a file
// name can be appended directly.
std::string FilledFolder() {
  static std::string folder = [] {
    char pattern[] = "/tmp/rovo-bench-XXXXXX";
    std::string f = std::string(mkdtemp(pattern)) + "/";
    rovo::DeleteBuffer buffer(f);
    for (int i = 0; i < 1000; ++i) buffer.PushLineGroup({kLine});
    return f;
  }();
  return folder;
}

void BM_PushAndPop(benchmark::State& state) {
  rovo::DeleteBuffer buffer(FilledFolder());
  double push = 0, pop = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    buffer.PushLineGroup({kLine});
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(buffer.PopLineGroup());
    auto t2 = Clock::now();
    push += std::chrono::duration<double, std::micro>(t1 - t0).count();
    pop += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  // The library's own time covers push and pop together, so each is summed apart and divided by
  // the iterations: 250,000 us over 1,000 rounds gives 250 us.
  figures["push us"] = state.counters["push_us"] = push / static_cast<double>(state.iterations());
  figures["pop us"] = state.counters["pop_us"] = pop / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PushAndPop)->UseRealTime();

void BM_ReadAndRewriteFile(benchmark::State& state) {
  std::string path = FilledFolder() + "__DeleteBuf.TMP", bytes;
  platform::FileError error;
  double total = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    platform::ReadWholeFile(path, bytes, error);
    // The temporary stream is flushed and closed at the end of this statement, before the clock is
    // read again.
    std::ofstream(path + ".copy", std::ios::binary) << bytes;
    total += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  figures["baseline us"] = state.counters["us"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadAndRewriteFile)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  double base = figures["baseline us"];
  std::printf(
      "\ndelete buffer of 1000 lines: push %.1f us (%.2f x baseline), pop %.1f us "
      "(%.2f x baseline), goal < 1000 us each; baseline read+rewrite %.1f us\n",
      figures["push us"], figures["push us"] / base, figures["pop us"], figures["pop us"] / base,
      base);
  std::system(("rm -rf " + FilledFolder()).c_str());
  // Only the two goals decide the exit status; the baseline is just printed.
  return figures["push us"] < 1000 && figures["pop us"] < 1000 ? 0 : 1;
}
