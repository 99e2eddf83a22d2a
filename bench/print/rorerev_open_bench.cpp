// The printing program opening a 4,000-page book (25 lines of 32 cells a
// page) and showing its last page: the book read, the window made, the last
// page drawn.
//
// Goal: within 3x the baseline measured in the same run: the same book
// loaded into the editor's document (LoadDocument into a new document).
#include <QApplication>

#include <memory>
#include <string>

#include "bench/support/qt_bench.h"
#include "companions/rorerev/core/braille_book.h"
#include "companions/rorerev/ui/print_window.h"
#include "rovo/core/document/vka_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace {

constexpr size_t kPages = 4000;
constexpr size_t kLinesPerPage = 25;

// Members are initialised in the order they are declared: path asks the sandbox for a file name,
// so sandbox has to stay above it.
struct Book {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::testing::ScriptedMessages messages;
  std::string path = sandbox.File("book.vka");

  Book() {
    options.SetCellsPerLine(32);
    options.SetLinesPerPage(static_cast<int>(kLinesPerPage));
    options.SetPageLineProcessing(1);
    rovo::BrailleDocument document(options);
    rovo::CatalogRecord catalog;
    std::string line;
    for (size_t i = 0; i < kPages * kLinesPerPage; ++i) {
      line.clear();
      for (size_t c = 0; c < 32; ++c) line.push_back(static_cast<char>(0x21 + (i * 7 + c) % 60));
      (i % kLinesPerPage == 0 ? document.page_lines() : document.body()).push_back(line);
    }
    rovo::SaveDocument(path, document, catalog, messages);
  }
};

Book& TheBook() {
  // Built and saved on the first call and never deleted, so the benchmarks share one file and no
  // destructor runs at exit.
  static Book* book = new Book;
  return *book;
}

void BM_RorerevOpensAtLastPage(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    std::string reason;
    std::optional<rorerev::BrailleBook> braille =
        rorerev::LoadBook(book.path, kLinesPerPage, reason);
    if (!braille || braille->pages.size() != kPages) {
      state.SkipWithError("the book did not load");
      // SkipWithError does not leave the loop by itself; without the break an empty optional would
      // be dereferenced below.
      break;
    }
    auto window = std::make_unique<rorerev::PrintWindow>(std::move(*braille), book.path);
    window->show();
    window->ShowPage(kPages);
    QApplication::processEvents();  // the page is painted
    // Taking the window down is not timed. Events are processed once more before the clock
    // resumes, so that what the closing leaves in the queue does not count towards the next round.
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RorerevOpensAtLastPage)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// For information: the book read alone, without the window.
void BM_RorerevReadsTheBook(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    std::string reason;
    std::optional<rorerev::BrailleBook> braille =
        rorerev::LoadBook(book.path, kLinesPerPage, reason);
    benchmark::DoNotOptimize(braille);
    // Freeing the pages is left out of the time, as it is in the other two benchmarks.
    state.PauseTiming();
    braille.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RorerevReadsTheBook)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_EditorLoadsTheBook(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    // Each round loads into a new document, made and destroyed with the clock stopped, so only
    // LoadDocument is measured.
    state.PauseTiming();
    auto document = std::make_unique<rovo::BrailleDocument>(book.options);
    rovo::CatalogRecord catalog;
    state.ResumeTiming();
    if (!rovo::LoadDocument(book.path, *document, catalog, book.messages)) {
      state.SkipWithError("the book did not load");
      break;
    }
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EditorLoadsTheBook)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The "/repeats:5" in these names comes from Repetitions(5) at the registrations; change one and
  // the other has to follow.
  return rovo::bench::RunQtBenchmarks(
      argc, argv,
      {{"BM_RorerevOpensAtLastPage/repeats:5", "BM_EditorLoadsTheBook/repeats:5", 3.0},
       {"BM_RorerevReadsTheBook/repeats:5", "BM_EditorLoadsTheBook/repeats:5", 0}});
}
