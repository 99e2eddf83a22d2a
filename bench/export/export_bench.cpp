// Kana export of a 100,000-line book, against the translation of its lines
// plus fwrite of as many bytes; and rovoconv on a one-page book from process
// start to exit, against cat of the same file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bench/support/ratio_report.h"
#include "bench/support/run_program.h"
#include "bench/translation/braille_corpus.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/export/kana_export_command.h"
#include "rovo/core/export/kana_export_record.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace {

// Measures a kana export against the bare work it contains, and a whole rovoconv process against
// cat. A single World holds the book both as a document, for the export, and as plain lines, for
// the baseline, along with the output paths and a one-page file for the two programs. The export
// and its baseline each run once on memory-backed files and once on the sandbox's disk. The
// baselines take their byte count from the file that BM_KanaExportToDisk writes, so that benchmark
// has to run before them.
constexpr size_t kLines = 100'000;
constexpr unsigned kWidth = 32;
constexpr unsigned kPerPage = 22;

struct World {
  World() : document(options) {
    options.SetCellsPerLine(kWidth);
    options.SetLinesPerPage(kPerPage);
    options.SetPageLineProcessing(1);
    rovo::KanaExportRecord record{.all_pages = true, .page_lines = true, .line_numbers = true};
    options.SetKanaExportRecord(record.ToStored());
    lines = rovo::bench::BrailleCorpus::Lines(kLines * kWidth, kWidth);
    for (size_t i = 0; i < lines.size(); ++i) {
      (i % kPerPage == 0 ? document.page_lines() : document.body()).push_back(lines[i]);
    }
    out = sandbox.File("out.TXT");
    // The same export into memory-backed files: the work without the disk's
    // wait for the safe writer's sync.
    if (access("/dev/shm", W_OK) == 0) {
      // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
      char pattern[] = "/dev/shm/rovo-bench-XXXXXX";
      if (mkdtemp(pattern)) memory_folder = pattern;
    }
    // Without a usable /dev/shm folder both paths name the same file, and the memory benchmarks
    // then write to disk as well.
    memory_out = memory_folder.empty() ? out : memory_folder + "/out.TXT";
    one_page = sandbox.File("one.vka");
    // The stream is closed when the constructor returns, so the page is fully written before
    // another process reads it.
    std::ofstream vka(one_page, std::ios::binary);
    vka << rovo::BuildVkaHeader(std::string(504, ' '), 1, {kWidth, kPerPage});
    for (unsigned i = 0; i < kPerPage; ++i) vka << lines[i] << "\r\n";
  }

  rovo::testing::Sandbox sandbox;
  // Has to stand above document: members are built in declaration order, and the document's
  // constructor takes the options.
  rovo::OptionStore options;
  rovo::BrailleDocument document;
  std::vector<std::string> lines;
  ~World() {
    // An empty name means no folder was made. The file goes first because rmdir removes only empty
    // folders.
    if (!memory_folder.empty()) {
      unlink(memory_out.c_str());
      rmdir(memory_folder.c_str());
    }
  }

  std::string out;
  std::string memory_folder;
  std::string memory_out;
  std::string one_page;
};

World& TheWorld() {
  static World world;
  return world;
}

void KanaExport(benchmark::State& state, const std::string& path) {
  World& w = TheWorld();
  rovo::testing::ScriptedMessages messages;
  for (auto _ : state) {
    if (!rovo::WriteKanaFile(path, w.document, messages)) state.SkipWithError("export failed");
  }
}
void BM_KanaExport(benchmark::State& state) {
  KanaExport(state, TheWorld().memory_out);
}
void BM_KanaExportToDisk(benchmark::State& state) {
  KanaExport(state, TheWorld().out);
}
BENCHMARK(BM_KanaExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KanaExportToDisk)->Unit(benchmark::kMillisecond);

// The least an export must do: translate every line, and write as many bytes.
void TranslateAndFwrite(benchmark::State& state, const std::string& path) {
  World& w = TheWorld();
  // Opened at its end, so tellg gives the size of the finished export. Both baselines read it from
  // the disk copy, whichever path they write to.
  std::ifstream sized(w.out, std::ios::binary | std::ios::ate);
  size_t bytes = static_cast<size_t>(sized.tellg());
  std::string block(1 << 16, 'x');
  rovo::KanaTranslator translator(w.options);
  std::u16string text;
  for (auto _ : state) {
    size_t characters = 0;
    for (const std::string& line : w.lines) {
      text.clear();
      characters +=
          static_cast<size_t>(translator.Translate(line, text, rovo::TranslationForm::kScreen));
    }
    benchmark::DoNotOptimize(characters);
    FILE* f = std::fopen(path.c_str(), "wb");
    // Writes full 65,536-byte blocks and then the rest: 150,000 bytes would go out as 65,536,
    // 65,536 and 18,928.
    for (size_t left = bytes; left > 0;) {
      size_t n = std::min(left, block.size());
      std::fwrite(block.data(), 1, n, f);
      left -= n;
    }
    std::fclose(f);
  }
}
void BM_TranslateAndFwrite(benchmark::State& state) {
  TranslateAndFwrite(state, TheWorld().memory_out);
}
void BM_TranslateAndFwriteToDisk(benchmark::State& state) {
  TranslateAndFwrite(state, TheWorld().out);
}
BENCHMARK(BM_TranslateAndFwrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateAndFwriteToDisk)->Unit(benchmark::kMillisecond);

// Runs a program with standard output to /dev/null and waits for it.
void RunQuietly(std::vector<std::string> args, benchmark::State& state) {
  const rovo::bench::ProgramRun run = rovo::bench::RunProgram(std::move(args));
  // A program that never started has no meaningful exit status, so this is tested first.
  if (!run.started) {
    state.SkipWithError("cannot start the program");
  } else if (run.status != 0) {
    state.SkipWithError("the program failed");
  }
}

void BM_CatOnePage(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) RunQuietly({"cat", w.one_page}, state);
}
// The work happens in a child process, which this process's CPU time would miss, so wall time is
// used. It also adds /real_time to the name that main has to spell out.
BENCHMARK(BM_CatOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ROVOCONV_PROGRAM
void BM_RovoconvKanaOnePage(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) RunQuietly({ROVOCONV_PROGRAM, "kana", w.one_page, "-", "--all"}, state);
}
BENCHMARK(BM_RovoconvKanaOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

int main(int argc, char** argv) {
  // Builds the book before any benchmark starts.
  TheWorld();
  return rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_KanaExport", "BM_TranslateAndFwrite", 2.0},
       {"BM_RovoconvKanaOnePage/real_time", "BM_CatOnePage/real_time", 10.0}});
}
