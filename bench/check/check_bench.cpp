// The data check over a 100,000-line book without faults, against a plain
// scan that touches every cell of the same lines once.
#include <string>

#include "bench/support/ratio_report.h"
#include "rovo/core/check/data_check.h"
#include "rovo/core/document/braille_document.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kLines = 100000;

// Kana words, numbers, periods with two blanks, letters: text the rules read
// without finding a fault.
const char* const kSentences[] = {"  *U<L \"*[ #AB;C @*4  ", "]IJ ;AB /E #CD4  ",
                                  "  KLMN ZY( \"O!\\ ", "IJ(* ,U ]W #J4B "};

struct Book {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::BrailleDocument document{options};

  Book() {
    options.SetCellsPerLine(32);
    options.SetPageLineProcessing(0);
    options.SetDataCheckLevel(2);
    for (size_t i = 0; i < kLines; ++i) {
      std::string line = kSentences[i % 4];
      line += kSentences[(i + 1) % 4];
      document.body().push_back(line.substr(0, 32));
    }
    document.SetCaret(0, 0);
  }
};

Book& TheBook() {
  static Book book;
  return book;
}

void BM_PlainScan(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    size_t blanks = 0;
    const rovo::LineList& lines = book.document.body();
    for (size_t i = 0; i < lines.size(); ++i) {
      for (char c : lines[i]) blanks += c == ' ';
    }
    benchmark::DoNotOptimize(blanks);
  }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

void BM_DataCheck(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    rovo::DataCheckResult result = rovo::DataCheck(book.document).Run();
    if (!result.passed) {
      state.SkipWithError("the book has a fault");
      break;
    }
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DataCheck)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Under 100 ms for the book is about 40 plain scans of it on this machine.
  return rovo::bench::RunWithRatios(argc, argv, {{"BM_DataCheck", "BM_PlainScan", 40}});
}
