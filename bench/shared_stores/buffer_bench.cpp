// A push and a pop on the delete buffer holding 1,000 lines, against the
// baseline of reading and rewriting the same file once (the least any
// shared, file-backed push can do). Goal: under 1 ms each.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "platform/safe_file.h"
#include "rovo/core/services/delete_buffer.h"

namespace {

using Clock = std::chrono::steady_clock;
using rovo::bench::ReportFigure;
const std::string kLine(40, 'A');

// The folder is made and filled once, by whichever caller comes first. The path ends in a slash
// because file names are appended to it directly.
std::string FilledFolder() {
  static std::string folder = [] {
    char pattern[] = "/tmp/rovo-bench-XXXXXX";
    std::string f = std::string(mkdtemp(pattern)) + "/";
    rovo::DeleteBuffer buffer(f);
    // A thousand groups of one line each, so a pop takes back just the one line pushed before it.
    for (int i = 0; i < 1000; ++i) buffer.PushLineGroup({kLine});
    return f;
  }();
  return folder;
}

void BM_PushAndPop(benchmark::State& state) {
  rovo::DeleteBuffer buffer(FilledFolder());
  double push = 0, pop = 0;
  for (auto _ : state) {
    // Three clock readings split the round into push and pop. The comparison comes after t2 and so
    // counts in neither sum, and each pop undoes its push, which keeps the buffer at 1,000 lines
    // from round to round.
    auto t0 = Clock::now();
    buffer.PushLineGroup({kLine});
    auto t1 = Clock::now();
    const auto popped = buffer.PopLineGroup();
    auto t2 = Clock::now();
    // An empty optional compares unequal too, so a pop that returns nothing also ends the
    // benchmark, before any figure is reported.
    if (popped != std::optional<std::vector<std::string>>({kLine}))
      return state.SkipWithError("the pop did not give back the pushed line");
    push += std::chrono::duration<double, std::micro>(t1 - t0).count();
    pop += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  // The assignment sets the counter and passes on the same mean: 50,000 us over 100 rounds is
  // reported as 500.
  ReportFigure("push us",
               state.counters["push_us"] = push / static_cast<double>(state.iterations()));
  ReportFigure("pop us", state.counters["pop_us"] = pop / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PushAndPop)->UseRealTime();

void BM_ReadAndRewriteFile(benchmark::State& state) {
  std::string path = FilledFolder() + "__DeleteBuf.TMP", bytes;
  platform::FileError error;
  double total = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    platform::ReadWholeFile(path, bytes, error);
    // The unnamed stream is destroyed at the end of this statement, so the copy is flushed and
    // closed before the clock is read again. Writing to a second name leaves the buffer's own file
    // as it was.
    std::ofstream(path + ".copy", std::ios::binary) << bytes;
    total += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  }
  ReportFigure("baseline us",
               state.counters["us"] = total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReadAndRewriteFile)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The status is kept so that the folder can be removed after the last benchmark has used it and
  // before main returns.
  const int status = rovo::bench::RunWithRatios(argc, argv,
                                                {rovo::bench::Under("push us", 1000, "us"),
                                                 rovo::bench::Under("pop us", 1000, "us"),
                                                 {"push us", "baseline us", 0},
                                                 {"pop us", "baseline us", 0}});
  std::system(("rm -rf " + FilledFolder()).c_str());
  return status;
}
