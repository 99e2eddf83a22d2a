// Load and save of a 100,000-line book against plain buffered file I/O of the
// same bytes, and line access deep in the book against access near its start.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/support/ratio_report.h"
#include "platform/safe_file.h"
#include "rovo/core/document/vka_file.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace {

constexpr size_t kLines = 100000;

struct Book {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::BrailleDocument document{options};
  rovo::CatalogRecord catalog;
  rovo::testing::ScriptedMessages messages;
  std::string path = sandbox.File("book.vka");
  std::string copy_path = sandbox.File("copy.vka");

  Book() {
    options.SetCellsPerLine(32);
    options.SetLinesPerPage(25);
    options.SetPageLineProcessing(1);
    options.SetBackupOnSave(0);
    std::string line;
    for (size_t i = 0; i < kLines; ++i) {
      line.clear();
      for (size_t c = 0; c < 32; ++c) line.push_back(static_cast<char>(0x21 + (i * 7 + c) % 60));
      if (i % 25 == 0) {
        document.page_lines().push_back(line);
      } else {
        document.body().push_back(line);
      }
    }
    rovo::SaveDocument(path, document, catalog, messages);
  }
};

Book& TheBook() {
  static Book book;
  return book;
}

void BM_PlainRead(benchmark::State& state) {
  Book& book = TheBook();
  char buffer[65536];
  for (auto _ : state) {
    std::FILE* f = std::fopen(book.path.c_str(), "rb");
    size_t total = 0, n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) total += n;
    std::fclose(f);
    benchmark::DoNotOptimize(total);
  }
}

// Reading the file as lines, as any program reading a line file would.
void BM_PlainReadLines(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    std::FILE* f = std::fopen(book.path.c_str(), "rb");
    char line[256];
    size_t count = 0;
    while (std::fgets(line, sizeof line, f)) ++count;
    std::fclose(f);
    benchmark::DoNotOptimize(count);
  }
}

// A book opens into a new window, whose document is empty.
void BM_LoadDocument(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state) {
    state.PauseTiming();
    auto* document = new rovo::BrailleDocument(book.options);
    rovo::CatalogRecord catalog;
    state.ResumeTiming();
    rovo::LoadDocument(book.path, *document, catalog, book.messages);
    state.PauseTiming();
    delete document;
    state.ResumeTiming();
  }
}

// Loading again into a document that holds the book already (the old lines
// are freed as the new ones are made).
void BM_ReloadDocument(benchmark::State& state) {
  Book& book = TheBook();
  rovo::BrailleDocument document(book.options);
  rovo::CatalogRecord catalog;
  for (auto _ : state) {
    rovo::LoadDocument(book.path, document, catalog, book.messages);
    benchmark::DoNotOptimize(document.LineCount());
  }
}

// Both writers flush to disk: a save must survive a power cut.
void BM_PlainWrite(benchmark::State& state) {
  Book& book = TheBook();
  std::string bytes;
  platform::FileError error;
  platform::ReadWholeFile(book.path, bytes, error);
  for (auto _ : state) {
    std::FILE* f = std::fopen(book.copy_path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
  }
}

void BM_SaveDocument(benchmark::State& state) {
  Book& book = TheBook();
  for (auto _ : state)
    rovo::SaveDocument(book.copy_path, book.document, book.catalog, book.messages);
}

void GetLineAt(benchmark::State& state, size_t line) {
  Book& book = TheBook();
  std::string text;
  for (auto _ : state) {
    book.document.GetLine(line, text);
    benchmark::DoNotOptimize(text);
  }
}
void BM_GetLine_10(benchmark::State& state) {
  GetLineAt(state, 10);
}
void BM_GetLine_99999(benchmark::State& state) {
  GetLineAt(state, 99999);
}

// Replace, then insert after and remove again: the line count stays put.
void PutLineAt(benchmark::State& state, size_t line) {
  Book& book = TheBook();
  const std::string text(32, 'A');
  for (auto _ : state) {
    book.document.PutLine(line, text, rovo::PutHow::kReplace);
    book.document.PutLine(line, text, rovo::PutHow::kInsertAfter);
    book.document.PutLine(line + 1, text, rovo::PutHow::kRemove);
  }
}
void BM_PutLine_10(benchmark::State& state) {
  PutLineAt(state, 10);
}
void BM_PutLine_99998(benchmark::State& state) {
  PutLineAt(state, 99998);
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLine_10);
BENCHMARK(BM_GetLine_99999);
BENCHMARK(BM_PutLine_10);
BENCHMARK(BM_PutLine_99998);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(argc, argv,
                                    {{"BM_LoadDocument", "BM_PlainReadLines", 3.0},
                                     {"BM_LoadDocument", "BM_PlainRead", 0},
                                     {"BM_ReloadDocument", "BM_PlainReadLines", 0},
                                     {"BM_SaveDocument", "BM_PlainWrite", 3.0},
                                     {"BM_GetLine_99999", "BM_GetLine_10", 2.0},
                                     {"BM_PutLine_99998", "BM_PutLine_10", 2.0}});
}
