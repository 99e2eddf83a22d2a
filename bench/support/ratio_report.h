// Runs the registered benchmarks, then prints each declared ratio of two of
// them (measured in the same run) against its goal. Usage in a benchmark's
// main():  return rovo::bench::RunWithRatios(argc, argv, {{"BM_Load", "BM_Read", 3.0}});
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace rovo::bench {

struct Ratio {
  std::string measured;
  std::string baseline;
  double goal;                    // the ratio must stay at or below this; 0: shown for information
  bool higher_is_better = false;  // then measured/baseline must reach goal
};

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;  // a failed run measured nothing
      // With repetitions the median stands for the benchmark under its own name.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bool all_met = true;
  std::printf("\nRatios (same run):\n");
  for (const Ratio& r : ratios) {
    auto m = reporter.times.find(r.measured);
    auto b = reporter.times.find(r.baseline);
    if (m == reporter.times.end() || b == reporter.times.end()) {
      std::printf("  %s / %s: not measured\n", r.measured.c_str(), r.baseline.c_str());
      continue;
    }
    double ratio = m->second / b->second;
    if (r.goal <= 0) {
      std::printf("  %-40s / %-32s = %8.3f  (for information)\n", r.measured.c_str(),
                  r.baseline.c_str(), ratio);
      continue;
    }
    bool met = r.higher_is_better ? ratio >= r.goal : ratio <= r.goal;
    all_met = all_met && met;
    std::printf("  %-40s / %-32s = %8.3f  (goal %s %.3f) %s\n", r.measured.c_str(),
                r.baseline.c_str(), ratio, r.higher_is_better ? ">=" : "<=", r.goal,
                met ? "met" : "NOT MET");
  }
  benchmark::Shutdown();
  return all_met ? 0 : 1;
}

}  // namespace rovo::bench
