// A benchmark program whose goals come from its arguments, for the goal
// check's own test: --ratio=A,B,G, --under=A,LIMIT,UNIT, --at-least=A,LIMIT.
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/ratio_report.h"

namespace {

// The figure is reported after the timing loop, so each call of the function gives it once,
// whatever the iteration count.
void BM_Nothing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
  rovo::bench::ReportFigure("answers", 42);
}
BENCHMARK(BM_Nothing);

// Each iteration blocks for at least 2 ms, so a limit below that is missed on any machine.
void BM_Sleep(benchmark::State& state) {
  for (auto _ : state) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
BENCHMARK(BM_Sleep)->Unit(benchmark::kMillisecond);

void BM_Fails(benchmark::State& state) {
  for (auto _ : state) state.SkipWithError("the editor did not end");
}
BENCHMARK(BM_Fails);

void BM_FailsOnce(benchmark::State& state) {
  static int runs = 0;
  // The static count outlives a call, so only the second call fails: the first sees 1, the second
  // 2, later ones 3 and up.
  const bool fail = ++runs == 2;
  for (auto _ : state)
    if (fail) state.SkipWithError("one repetition failed");
}
BENCHMARK(BM_FailsOnce)->Repetitions(3)->ReportAggregatesOnly(true);

// "A,B,2" gives three parts; empty text gives none, and a comma at the end adds no empty part.
std::vector<std::string> Split(const char* text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<rovo::bench::Goal> goals;
  std::vector<char*> rest;
  // Starts at 0 so that the program name stays first in rest.
  for (int i = 0; i < argc; ++i) {
    // Points just past the flag within argv[i], or is null when the argument does not begin with
    // it.
    auto value = [&](const char* flag) {
      return std::strncmp(argv[i], flag, std::strlen(flag)) == 0 ? argv[i] + std::strlen(flag)
                                                                 : nullptr;
    };
    if (const char* v = value("--ratio=")) {
      // A missing part makes at() throw, and a goal that is not a number makes stod throw; neither
      // is caught here.
      auto p = Split(v);
      goals.emplace_back(p.at(0), p.at(1), std::stod(p.at(2)));
    } else if (const char* v = value("--under=")) {
      auto p = Split(v);
      goals.push_back(rovo::bench::Under(p.at(0), std::stod(p.at(1)), p.at(2)));
    } else if (const char* v = value("--at-least=")) {
      auto p = Split(v);
      goals.push_back(rovo::bench::AtLeast(p.at(0), std::stod(p.at(1))));
    } else {
      rest.push_back(argv[i]);
    }
  }
  return rovo::bench::RunWithRatios(static_cast<int>(rest.size()), rest.data(), goals);
}
