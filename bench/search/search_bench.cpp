// Searching and replacing in a book of 100,000 lines of 32 cells.
//
// Goals, each against a baseline from the same run:
// - SearchForward for a string found only on the last line: within 5x a
//   plain memmem loop over the same lines;
// - replace all with 10,000 hits spread over the book: within 10x the
//   10,000 searches alone (the run stays linear in the book's size).
#include <string.h>

#include <chrono>
#include <vector>

#include "bench/support/ratio_report.h"
#include "rovo/core/search/replace.h"
#include "rovo/core/search/search.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

constexpr size_t kLines = 100000;
constexpr int kCells = 32;
constexpr int kLinesPerPage = 25;
constexpr size_t kHitEvery = 10;                                 // 10,000 hits
const std::string kLine = "ABCD EFG HIJ ABCDEF GHIJ ABCDEFG";    // 32 cells
const std::string kHitLine = "ABCD EFG HIJ ABCDEF GHIJ AB QZG";  // one "QZ"
const std::string kLastLine = "ABCD EFG HIJ ABCDEF GHIJ ABC XYW";
// Paragraphs of ten lines: a re-flow ends where the next one starts.
const std::string kParagraphStart = "  CD EFG HIJ ABCDEF GHIJ ABCDEFG";

struct Book {
  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document{options};

  // Lines in document order, page lines included.
  explicit Book(bool hits) {
    options.SetCellsPerLine(kCells);
    options.SetLinesPerPage(kLinesPerPage);
    options.SetPageLineProcessing(1);
    options.SetScreenRows(20);
    for (size_t line = 0; line < kLines; ++line) {
      const bool page_line = line % kLinesPerPage == 0;
      std::string text = page_line ? "  #A" : line % kHitEvery == 5 ? kParagraphStart : kLine;
      if (hits && !page_line && line % kHitEvery == 1) text = kHitLine;
      if (line == kLines - 1) text = kLastLine;
      (page_line ? document.page_lines() : document.body()).push_back(text);
    }
  }

  std::vector<std::string> Lines() {
    std::vector<std::string> lines(kLines);
    for (size_t i = 0; i < kLines; ++i) document.GetLine(i, lines[i]);
    return lines;
  }

  void Home() {
    document.SetTopLine(0);
    document.SetCaret(0, 0);
  }
};

void BM_SearchForwardToTheLastLine(benchmark::State& state) {
  Book book(false);
  for (auto _ : state) {
    book.Home();
    if (!search::SearchForward(book.document, "XYW")) state.SkipWithError("not found");
  }
}
BENCHMARK(BM_SearchForwardToTheLastLine)->Unit(benchmark::kMillisecond);

void BM_MemmemOverTheSameLines(benchmark::State& state) {
  Book book(false);
  const std::vector<std::string> lines = book.Lines();
  const std::string s = "XYW";
  for (auto _ : state) {
    size_t found = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (memmem(lines[i].data(), lines[i].size(), s.data(), s.size())) {
        found = i;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_MemmemOverTheSameLines)->Unit(benchmark::kMillisecond);

// The same hits found one after another, as replace all searches them.
void BM_TenThousandSearches(benchmark::State& state) {
  Book book(true);
  for (auto _ : state) {
    book.Home();
    int hits = 0;
    search::FromCaret from = search::FromCaret::kIncluding;
    while (search::SearchForward(book.document, "QZ", from)) {
      from = search::FromCaret::kAfter;
      ++hits;
    }
    if (hits != static_cast<int>(kLines / kHitEvery)) state.SkipWithError("hits");
    state.counters["hits"] = hits;
  }
}
BENCHMARK(BM_TenThousandSearches)->Unit(benchmark::kMillisecond);

// Replacing forth and back, so every round finds the same book.
void BM_ReplaceAll(benchmark::State& state) {
  Book book(true);
  bool forth = true;
  for (auto _ : state) {
    const int count =
        search::RunReplace(book.document, forth ? "QZ" : "ZQ", forth ? "ZQ" : "QZ", {});
    if (count != static_cast<int>(kLines / kHitEvery)) state.SkipWithError("count");
    forth = !forth;
  }
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

// A longer replacement re-flows every line it lands in; a fresh book each
// round, its copy not timed.
void BM_ReplaceAllReflowing(benchmark::State& state) {
  Book book(true);
  const LineList body = book.document.body();
  for (auto _ : state) {
    book.document.body() = body;
    const auto start = std::chrono::steady_clock::now();
    const int count = search::RunReplace(book.document, "QZ", "QZQZ", {});
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (count != static_cast<int>(kLines / kHitEvery)) state.SkipWithError("count");
  }
}
BENCHMARK(BM_ReplaceAllReflowing)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovo

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_SearchForwardToTheLastLine", "BM_MemmemOverTheSameLines", 5.0},
       {"BM_ReplaceAll", "BM_TenThousandSearches", 10.0},
       {"BM_ReplaceAllReflowing/manual_time", "BM_TenThousandSearches", 10.0}});
}
