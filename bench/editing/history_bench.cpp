// The edit history on a book of 100,000 lines of 32 cells.
//
// Goal, against a baseline from the same run: undoing a replace-all of
// 10,000 hits within 2x the replace-all itself. Also shown: the bytes the
// step holds against the book's own (for information).
#include <cstdio>
#include <string>

#include "bench/support/ratio_report.h"
#include "rovo/core/document/edit_history.h"
#include "rovo/core/search/replace.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

constexpr size_t kLines = 100000;
constexpr size_t kHitEvery = 10;  // 10,000 hits
const std::string kLine = "ABCD EFG HIJ ABCDEF GHIJ ABCDEFG";
const std::string kHitLine = "ABCD EFG HIJ ABCDEF GHIJ AB QZG";

struct Book {
  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document{options};
  EditHistory history{document};

  Book() {
    options.SetCellsPerLine(32);
    options.SetLinesPerPage(25);
    options.SetPageLineProcessing(0);
    options.SetScreenRows(20);
    document.AdoptLayoutFromSettings();
    for (size_t line = 0; line < kLines; ++line)
      document.body().push_back(line % kHitEvery == 1 ? kHitLine : kLine);
    history.Clear();
  }
  int ReplaceAll() {
    document.SetTopLine(0);
    document.SetCaret(0, 0);
    return search::RunReplace(document, "QZ", "ZQ", {});
  }
};

Book& TheBook() {
  static Book book;
  return book;
}

void BM_ReplaceAll(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    if (book.ReplaceAll() != 10000) state.SkipWithError("not 10,000 hits");
    state.PauseTiming();
    book.history.Seal({"置換"});
    book.history.Undo();  // the book as it was
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

void BM_UndoReplaceAll(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    state.PauseTiming();
    if (book.ReplaceAll() != 10000) state.SkipWithError("not 10,000 hits");
    book.history.Seal({"置換"});
    state.ResumeTiming();
    if (!book.history.Undo()) state.SkipWithError("nothing undone");
  }
  state.counters["step_bytes"] = 0;
  book.ReplaceAll();
  book.history.Seal({"置換"});
  state.counters["step_bytes"] = static_cast<double>(book.history.ByteCount());
  book.history.Undo();
}
BENCHMARK(BM_UndoReplaceAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovo

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(argc, argv, {{"BM_UndoReplaceAll", "BM_ReplaceAll", 2.0}});
}
