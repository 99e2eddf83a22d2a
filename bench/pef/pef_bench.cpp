// A 4,000-page book out as PEF against the BRF export of the same book, and
// both read back, measured in the same run.
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "rovo/core/export/brf.h"
#include "rovo/core/export/pef.h"

namespace {

constexpr unsigned kCells = 32;
constexpr unsigned kLinesPerPage = 22;
constexpr size_t kPages = 4000;

// Filled on the first call and const from then on, so the exports and imports all work on one and
// the same book.
const rovo::PefBook& TheBook() {
  static const rovo::PefBook book = [] {
    rovo::PefBook b;
    b.layout = {kCells, kLinesPerPage};
    b.catalog.fields[rovo::CatalogRecord::kTitle] = "BENCH";
    for (size_t i = 0; i < kPages * kLinesPerPage; ++i) {
      std::string line;
      // Row i has 32 - i % 7 cells, so lengths run from 26 to 32, and its characters walk through
      // the 64 codes from 0x20 to 0x5F, wrapping at the end. Row 8, for example, has 31 cells and
      // starts with 0x28, '('.
      for (unsigned c = 0; c < kCells - i % 7; ++c) line += static_cast<char>(0x20 + (i + c) % 64);
      b.lines.push_back(line);
    }
    return b;
  }();
  return book;
}

void BM_BrfExport(benchmark::State& state) {
  std::string out;
  rovo::BrfFault fault;
  for (auto _ : state) {
    if (!rovo::WriteBrf(TheBook().lines, kLinesPerPage, out, fault)) state.SkipWithError("brf");
    // Keeps the compiler from treating the written text as unused.
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_BrfExport)->Unit(benchmark::kMillisecond);

void BM_PefExport(benchmark::State& state) {
  std::string out;
  rovo::BrfFault fault;
  for (auto _ : state) {
    if (!rovo::WritePef(TheBook(), out, fault)) state.SkipWithError("pef");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PefExport)->Unit(benchmark::kMillisecond);

void BM_BrfImport(benchmark::State& state) {
  std::string brf;
  rovo::BrfFault fault;
  // The text to read is made once ahead of the loop, so the measured time is that of reading
  // alone.
  rovo::WriteBrf(TheBook().lines, kLinesPerPage, brf, fault);
  std::vector<std::string> lines;
  for (auto _ : state) {
    if (!rovo::ReadBrf(brf, kCells, kLinesPerPage, lines, fault)) state.SkipWithError("brf");
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_BrfImport)->Unit(benchmark::kMillisecond);

void BM_PefImport(benchmark::State& state) {
  std::string pef;
  rovo::BrfFault fault;
  rovo::WritePef(TheBook(), pef, fault);
  rovo::PefBook back;
  for (auto _ : state) {
    if (!rovo::ReadPef(pef, {}, back, fault)) state.SkipWithError("pef");
    benchmark::DoNotOptimize(back.lines.data());
  }
}
BENCHMARK(BM_PefImport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The strings must match the names of the benchmark functions, measured one first, then its
  // baseline, then the ratio allowed.
  return rovo::bench::RunWithRatios(
      argc, argv, {{"BM_PefExport", "BM_BrfExport", 3.0}, {"BM_PefImport", "BM_BrfImport", 0}});
}
