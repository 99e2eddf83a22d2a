// Large input at the places that once grew out of hand: a group of 100,000
// lines pushed to and popped from the delete buffer, against writing and
// reading the same lines with plain buffered I/O (goal: within 3x); one cell
// typed into a 5,000-cell line, against one typed into a 32-cell line of the
// same book (goal: time and peak memory within 2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/settings/option_store.h"
#include "tests/support/heap_peak.h"
#include "tests/support/sandbox.h"

namespace {

const std::string kLine = "ABCDEFGHIJ KLMNOPQRS TUVWXYZ 1234";

std::vector<std::string> Lines() {
  return std::vector<std::string>(100000, kLine);
}

void BM_PushAndPopGroupOf100000Lines(benchmark::State& state) {
  rovo::testing::Sandbox sandbox;
  std::vector<std::string> lines = Lines();
  rovo::DeleteBuffer buffer(sandbox.root() + "/files/");
  for (auto _ : state) {
    buffer.PushLineGroup(lines);
    auto back = buffer.PopLineGroup();
    if (!back || back->size() != lines.size()) state.SkipWithError("lines lost");
  }
}
BENCHMARK(BM_PushAndPopGroupOf100000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteAndReadLinesBuffered(benchmark::State& state) {
  rovo::testing::Sandbox sandbox;
  std::vector<std::string> lines = Lines();
  const std::string path = sandbox.root() + "/files/plain.txt";
  for (auto _ : state) {
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      for (size_t i = 0; i < lines.size(); ++i) out << i << "=\"" << lines[i] << "\"\r\n";
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> back;
    for (std::string line; std::getline(in, line);) back.push_back(std::move(line));
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_WriteAndReadLinesBuffered)->Unit(benchmark::kMillisecond)->UseRealTime();

// One cell typed at the start of the middle line of a 200-line book whose
// middle line is `width` cells long; the book is rebuilt outside the timing.
void TypeIntoLine(benchmark::State& state, size_t width) {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  options.SetPageLineProcessing(0);
  options.SetCellsPerLine(32);
  options.SetLinesPerPage(25);
  std::string long_line;
  for (size_t i = 0; i < width; ++i) long_line += (i % 7 == 6) ? ' ' : 'A';
  size_t peak = 0;
  size_t kept = 0;  // what the document holds more after the keystroke
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<rovo::BrailleDocument>(options);
    document->InitEmpty();
    document->body().clear();
    for (int i = 0; i < 200; ++i) document->body().push_back(i == 100 ? long_line : kLine);
    document->SetTopLine(100);
    document->SetCaret(0, 0);
    const size_t before = heap_peak::Mark();
    state.ResumeTiming();
    benchmark::DoNotOptimize(rovo::InsertTyped(*document, "A", "A"));
    state.PauseTiming();
    peak = std::max(peak, heap_peak::PeakSince(before));
    const size_t after = heap_peak::live.load();
    kept = std::max(kept, after - std::min(before, after));
    document.reset();
    state.ResumeTiming();
  }
  state.counters["peak_bytes"] = static_cast<double>(peak);
  rovo::bench::ReportFigure("peak bytes typing into a " + std::to_string(width) + "-cell line",
                            static_cast<double>(peak));
  state.counters["kept_bytes"] = static_cast<double>(kept);
}

void BM_TypeInto5000CellLine(benchmark::State& state) {
  TypeIntoLine(state, 5000);
}
BENCHMARK(BM_TypeInto5000CellLine)->UseRealTime();

void BM_TypeInto32CellLine(benchmark::State& state) {
  TypeIntoLine(state, 32);
}
BENCHMARK(BM_TypeInto32CellLine)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_PushAndPopGroupOf100000Lines/real_time", "BM_WriteAndReadLinesBuffered/real_time", 3.0},
       {"BM_TypeInto5000CellLine/real_time", "BM_TypeInto32CellLine/real_time", 2.0},
       {"peak bytes typing into a 5000-cell line", "peak bytes typing into a 32-cell line", 2.0}});
}
