// Runs the registered benchmarks, then judges each declared goal on what the
// same run measured and prints it as met or NOT MET. A goal is either a ratio
// of two figures or one figure against a limit; a figure is a benchmark run's
// real time in seconds (with repetitions, its median) or a value the
// benchmark gave ReportFigure(). A benchmark that failed or did not run is
// NOT MET, and so is every goal that needs it.
//
//   return rovo::bench::RunWithRatios(argc, argv, {
//       {"BM_Load", "BM_Read", 3.0},                   // at most 3x the baseline
//       {"BM_Speak", "BM_Synthesize", 0},              // for information only
//       rovo::bench::Under("BM_Key/repeats:7", 2, "ms"),
//       rovo::bench::AtLeast("messages/s", 50000)});
//
// `--short` runs every benchmark for one iteration and judges no goal: a
// check that each still runs (CTest). With ROVO_BENCH_TABLE set to a file,
// each goal is appended to it as a tab-separated row (scripts/bench.sh).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rovo::bench {

struct Goal {
  // A ratio: measured / baseline at most `goal`, or at least it when higher
  // is better; a goal of 0 shows the ratio for information.
  Goal(std::string measured, std::string baseline, double goal, bool higher_is_better = false)
      : measured(std::move(measured)),
        baseline(std::move(baseline)),
        goal(goal),
        higher_is_better(higher_is_better) {}

  std::string measured;
  std::string baseline;  // empty: `measured` alone against `goal`
  double goal;
  bool higher_is_better = false;
  // A single figure is shown in this unit: "s", "ms" and "us" scale a run's
  // time; any other unit names what a reported figure counts.
  std::string unit;
};
using Ratio = Goal;

// A figure that must stay below `limit` (in `unit`).
inline Goal Under(std::string figure, double limit, std::string unit) {
  Goal g(std::move(figure), "", limit);
  g.unit = std::move(unit);
  return g;
}

// A figure that must reach `limit`.
inline Goal AtLeast(std::string figure, double limit, std::string unit = "") {
  Goal g(std::move(figure), "", limit, true);
  g.unit = std::move(unit);
  return g;
}

// A figure a benchmark computes itself (messages a second, bytes of memory).
inline std::map<std::string, double>& ReportedFigures() {
  static std::map<std::string, double> figures;
  return figures;
}
inline void ReportFigure(const std::string& name, double value) {
  ReportedFigures()[name] = value;
}

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed[run.run_name.str()] = run.error_message;
        continue;
      }
      // With repetitions the median stands for the benchmark under its own name.
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times[run.run_name.str()] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;  // seconds
  std::map<std::string, std::string> failed;
};

namespace detail {

inline double UnitScale(const std::string& unit) {
  if (unit == "ms") return 1e3;
  if (unit == "us") return 1e6;
  return 1;
}

// A figure by name: a run's time in seconds, or a reported figure; false
// when the run failed or nothing of that name was measured.
inline bool Figure(const CollectingReporter& reporter, const std::string& name, double& value) {
  if (reporter.failed.count(name)) return false;
  if (auto t = reporter.times.find(name); t != reporter.times.end()) {
    value = t->second;
    return true;
  }
  auto f = ReportedFigures().find(name);
  if (f == ReportedFigures().end()) return false;
  value = f->second;
  return true;
}

inline bool IsRun(const CollectingReporter& reporter, const std::string& name) {
  return reporter.times.count(name) > 0;
}

class Table {
 public:
  Table(const char* program, bool judged) : program_(program), judged_(judged) {
    if (const char* slash = std::strrchr(program, '/')) program_ = slash + 1;
    if (const char* path = std::getenv("ROVO_BENCH_TABLE"); path && *path)
      file_ = std::fopen(path, "a");
  }
  ~Table() {
    if (file_) std::fclose(file_);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // One goal's line; `met` is ignored for information and in a short run.
  void Row(const std::string& figure, const std::string& value, const std::string& goal,
           bool information, bool met) {
    const char* verdict = information ? "information"
                          : !judged_  ? "not judged"
                          : met       ? "met"
                                      : "NOT MET";
    Line(figure, value, goal, verdict);
  }
  // A run that failed or a figure not measured: NOT MET in a short run too.
  void Failure(const std::string& figure, const std::string& value, const std::string& goal) {
    Line(figure, value, goal, "NOT MET");
  }

 private:
  void Line(const std::string& figure, const std::string& value, const std::string& goal,
            const char* verdict) {
    std::printf("  %-64s %14s  %-16s %s\n", figure.c_str(), value.c_str(), goal.c_str(), verdict);
    if (file_)
      std::fprintf(file_, "%s\t%s\t%s\t%s\t%s\n", program_, figure.c_str(), value.c_str(),
                   goal.c_str(), verdict);
  }

  const char* program_;
  bool judged_;
  std::FILE* file_ = nullptr;
};

inline std::string Format(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Takes `--short` out of the arguments; with it, each benchmark runs once.
inline bool TakeShortFlag(int& argc, char** argv, std::vector<char*>& args) {
  static char one_iteration[] = "--benchmark_min_time=0.000000001";
  bool short_run = false;
  args.assign(argv, argv + argc);
  for (auto it = args.begin() + 1; it != args.end();) {
    if (std::strcmp(*it, "--short") == 0) {
      short_run = true;
      it = args.erase(it);
    } else {
      ++it;
    }
  }
  if (short_run) args.insert(args.begin() + 1, one_iteration);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  return short_run;
}

}  // namespace detail

inline int RunWithRatios(int argc, char** argv, const std::vector<Goal>& goals) {
  std::vector<char*> args;
  const bool short_run = detail::TakeShortFlag(argc, argv, args);
  benchmark::Initialize(&argc, args.data());
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  detail::Table table(args[0], !short_run);
  bool all_met = true;  // goals judged
  bool all_ran = true;  // every figure a goal needs was measured
  std::printf("\nGoals (same run%s):\n", short_run ? "; a short run, not judged" : "");
  for (const auto& [name, message] : reporter.failed) {
    table.Failure(name, "failed", message);
    all_ran = false;
  }
  for (const Goal& g : goals) {
    const bool ratio = !g.baseline.empty();
    const bool information = ratio && g.goal <= 0;
    const std::string figure = ratio ? g.measured + " / " + g.baseline : g.measured;
    const std::string goal =
        information ? ""
        : ratio
            ? (g.higher_is_better ? ">= " : "<= ") + detail::Format(g.goal, "%.3g")
            : (g.higher_is_better ? ">= " : "< ") + detail::Format(g.goal, "%.6g") + " " + g.unit;
    double m = 0, b = 1;
    if (!detail::Figure(reporter, g.measured, m) ||
        (ratio && !detail::Figure(reporter, g.baseline, b))) {
      table.Failure(figure, "not measured", goal);
      all_ran = false;
      continue;
    }
    double value = m / b;
    if (!ratio && detail::IsRun(reporter, g.measured)) value *= detail::UnitScale(g.unit);
    const bool met =
        g.higher_is_better ? value >= g.goal : value < g.goal || (ratio && value == g.goal);
    if (!information) all_met = all_met && met;
    table.Row(figure,
              ratio ? detail::Format(value, "%.3f") : detail::Format(value, "%.5g") + " " + g.unit,
              goal, information, met);
  }
  benchmark::Shutdown();
  if (!all_ran) return 1;
  return short_run || all_met ? 0 : 1;
}

}  // namespace rovo::bench
