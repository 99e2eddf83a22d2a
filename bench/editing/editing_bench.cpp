// Editing speed on a book-sized document (100,000 lines): typing that wraps a
// full line and re-flows a 20-line paragraph must cost the same near the
// start and near the end, and deleting and recalling 100 pages must stay
// well under 50 ms. Each figure comes with a baseline from the same run.
#include "bench/support/ratio_report.h"

#include <chrono>
#include <vector>

#include "rovo/core/editing/typing.h"
#include "rovo/core/pages/page_delete.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

constexpr size_t kLines = 100000;
constexpr int kCells = 32;
constexpr int kLinesPerPage = 25;
constexpr size_t kParagraph = 20;
const std::string kFullLine = "ABCD EFG HIJ ABCDEF GHIJ ABCDEFG";  // 32 cells

struct Book {
  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document{options};

  Book() {
    options.SetCellsPerLine(kCells);
    options.SetLinesPerPage(kLinesPerPage);
    options.SetPageLineProcessing(1);
    options.SetScreenRows(20);
    for (size_t line = 0; line < kLines + kParagraph; ++line) {
      bool page_line = line % kLinesPerPage == 0;
      (page_line ? document.page_lines() : document.body()).push_back(page_line ? "  #A" : "  X");
    }
  }

  size_t BodyIndex(size_t line) const { return line - line / kLinesPerPage - 1; }

  // A paragraph of full lines from the body line at document line `line`,
  // the next paragraph starting after it.
  void SetParagraph(size_t line) {
    LineList& body = document.body();
    size_t first = BodyIndex(line);
    for (size_t i = 0; i < kParagraph; ++i) body.Set(first + i, kFullLine);
    body.Set(first + kParagraph, "  NEXT");
  }

  // Types one cell at the end of the paragraph's first line; returns seconds.
  double TypeAt(size_t line) {
    SetParagraph(line);
    document.SetTopLine(line);
    document.SetCaret(kCells, 0);
    auto start = std::chrono::steady_clock::now();
    EditResult result = InsertTyped(document, "K", "K");
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(result);
    // Take out the line the re-flow added, so every round starts alike.
    document.body().erase(BodyIndex(line) + kParagraph);
    document.NormalizePageLines();
    return seconds;
  }
};

// A transcriber types at one place for a while, so each position is measured
// in a run of its own; the first keystroke there pays for moving the line
// list's edit point and is left out.
void TypeRepeatedlyAt(benchmark::State& state, size_t line) {
  Book book;
  book.TypeAt(line);
  for (auto _ : state) state.SetIterationTime(book.TypeAt(line));
}
void BM_WrapParagraphNear(benchmark::State& state) {
  TypeRepeatedlyAt(state, 10);
}
void BM_WrapParagraphFar(benchmark::State& state) {
  TypeRepeatedlyAt(state, 99990);
}
BENCHMARK(BM_WrapParagraphNear)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrapParagraphFar)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DeleteAndRecall100Pages(benchmark::State& state) {
  Book book;
  testing::ScriptedMessages messages;
  DeleteBuffer buffer;
  const size_t from = 2000;
  double operation = 0, baseline = 0;
  for (auto _ : state) {
    messages.answers = {MessageAnswer::kYes};
    auto start = std::chrono::steady_clock::now();
    DeletePages(book.document, from, from + 99, buffer);
    book.document.SetTopLine((from - 1) * kLinesPerPage);
    book.document.SetCaret(0, 1);
    bool recalled = RecallDeleted(book.document, buffer, messages);
    auto middle = std::chrono::steady_clock::now();
    // Baseline: one copy of every line of the book.
    std::vector<std::string> copy;
    copy.reserve(kLines + kParagraph);
    for (size_t i = 0; i < book.document.body().size(); ++i)
      copy.push_back(book.document.body()[i]);
    benchmark::DoNotOptimize(copy.data());
    auto end = std::chrono::steady_clock::now();
    if (!recalled) state.SkipWithError("recall refused");
    operation += std::chrono::duration<double>(middle - start).count();
    baseline += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  // The share of the shared delete buffer file: the same group pushed and popped.
  std::vector<std::string> group(100 * kLinesPerPage, kFullLine);
  auto buffer_start = std::chrono::steady_clock::now();
  buffer.PushLineGroup(group);
  benchmark::DoNotOptimize(buffer.PopLineGroup());
  state.counters["of_which_buffer_file_ms"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - buffer_start).count() * 1e3;
  double n = static_cast<double>(state.iterations());
  state.counters["delete_recall_ms"] = operation / n * 1e3;
  state.counters["copy_book_ms"] = baseline / n * 1e3;
  state.counters["over_copy"] = operation / baseline;
}
BENCHMARK(BM_DeleteAndRecall100Pages)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovo

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_WrapParagraphFar/manual_time", "BM_WrapParagraphNear/manual_time", 2.0},
       rovo::bench::Under("BM_DeleteAndRecall100Pages/iterations:20/manual_time", 50, "ms")});
}
