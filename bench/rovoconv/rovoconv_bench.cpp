// rovoconv on a book of 40,000 pages, from process start to exit: the kana
// export, the BRF output and the data check, against iconv converting the
// same bytes in the same run; and each one's peak memory beyond what it
// takes for a book of one page, against the book's size.
//
// Goals: each within 3 times iconv; peak memory within twice the book (the
// one-page run is the constant). A memory figure is reported as the time of
// its benchmark, one second for each 10^9 bytes, so that the ratios compare
// bytes with bytes.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "bench/support/run_program.h"
#include "bench/translation/braille_corpus.h"
#include "rovo/core/document/vka_format.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kPages = 40'000;
constexpr unsigned kWidth = 32;
constexpr unsigned kPerPage = 22;

// The run, and whether it ended with a status that is no failure.
struct Run {
  bool ok = false;
  double seconds = 0;
  long peak_bytes = 0;
};
Run RunProgram(std::vector<std::string> args, int ok_status = 0) {
  const rovo::bench::ProgramRun run = rovo::bench::RunProgram(std::move(args));
  return {run.status >= 0 && run.status <= ok_status, run.seconds, run.peak_bytes};
}

struct World {
  rovo::testing::Sandbox sandbox;
  std::string folder;
  std::string book, one_page, out;
  size_t book_bytes = 0;

  World() {
    // Memory-backed files where there are: the work, not the disk's wait.
    char pattern[] = "/dev/shm/rovo-bench-XXXXXX";
    folder = access("/dev/shm", W_OK) == 0 && mkdtemp(pattern) ? pattern : sandbox.File("conv");
    std::filesystem::create_directories(folder);
    book = folder + "/book.vka";
    one_page = folder + "/one.vka";
    out = folder + "/out";
    // Made by a process of its own: a program started from here begins
    // with this process's peak memory as its own, so this one stays small.
    const pid_t maker = fork();
    if (maker == 0) {
      const std::vector<std::string> lines =
          rovo::bench::BrailleCorpus::Lines(kPages * kPerPage * kWidth, kWidth);
      Write(book, lines, kPages);
      Write(one_page, {lines.begin(), lines.begin() + kPerPage}, 1);
      _exit(0);
    }
    waitpid(maker, nullptr, 0);
    book_bytes = std::filesystem::file_size(book);
  }
  ~World() {
    std::error_code ignored;
    if (folder.starts_with("/dev/shm/")) std::filesystem::remove_all(folder, ignored);
  }

  static void Write(const std::string& path, const std::vector<std::string>& lines, size_t pages) {
    std::ofstream vka(path, std::ios::binary);
    vka << rovo::BuildVkaHeader(std::string(504, ' '), pages, {kWidth, kPerPage});
    for (const std::string& line : lines) vka << line << "\r\n";
  }
};

World& TheWorld() {
  static World world;
  return world;
}

enum class Figure { kTime, kMemory };

// The run's time, or its peak memory beyond the one-page run's.
void Measure(benchmark::State& state, Figure figure, std::vector<std::string> args,
             std::vector<std::string> one_page_args, int ok_status = 0) {
  for (auto _ : state) {
    Run run = RunProgram(args, ok_status);
    if (!run.ok) {
      state.SkipWithError("the program failed");
      break;
    }
    if (figure == Figure::kTime) {
      state.SetIterationTime(run.seconds);
      continue;
    }
    Run small = RunProgram(one_page_args, ok_status);
    if (!small.ok) {
      state.SkipWithError("the program failed on one page");
      break;
    }
    state.SetIterationTime(static_cast<double>(run.peak_bytes - small.peak_bytes) * 1e-9);
  }
}

std::vector<std::string> Kana(const std::string& in) {
  return {ROVOCONV_PROGRAM, "kana", in, TheWorld().out, "--all"};
}
std::vector<std::string> Brf(const std::string& in) {
  return {ROVOCONV_PROGRAM, "brf", in, TheWorld().out};
}
// Faults found end with status 1: the report is the work.
std::vector<std::string> Check(const std::string& in) {
  return {ROVOCONV_PROGRAM, "check", in};
}

void BM_Iconv(benchmark::State& state) {
  World& w = TheWorld();
  Measure(state, Figure::kTime, {"iconv", "-f", "CP932", "-t", "UTF-8", "-o", w.out, w.book}, {});
}
void BM_Kana(benchmark::State& state) {
  Measure(state, Figure::kTime, Kana(TheWorld().book), {});
}
void BM_Brf(benchmark::State& state) {
  Measure(state, Figure::kTime, Brf(TheWorld().book), {});
}
void BM_Check(benchmark::State& state) {
  Measure(state, Figure::kTime, Check(TheWorld().book), {}, 1);
}
void BM_KanaMemory(benchmark::State& state) {
  Measure(state, Figure::kMemory, Kana(TheWorld().book), Kana(TheWorld().one_page));
}
void BM_BrfMemory(benchmark::State& state) {
  Measure(state, Figure::kMemory, Brf(TheWorld().book), Brf(TheWorld().one_page));
}
void BM_CheckMemory(benchmark::State& state) {
  Measure(state, Figure::kMemory, Check(TheWorld().book), Check(TheWorld().one_page), 1);
}
// The book's size as a memory figure.
void BM_BookBytes(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(static_cast<double>(TheWorld().book_bytes) * 1e-9);
}

#define ROVOCONV_BENCH(name) \
  BENCHMARK(name)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()
ROVOCONV_BENCH(BM_Iconv);
ROVOCONV_BENCH(BM_Kana);
ROVOCONV_BENCH(BM_Brf);
ROVOCONV_BENCH(BM_Check);
ROVOCONV_BENCH(BM_KanaMemory);
ROVOCONV_BENCH(BM_BrfMemory);
ROVOCONV_BENCH(BM_CheckMemory);
ROVOCONV_BENCH(BM_BookBytes);

}  // namespace

int main(int argc, char** argv) {
  TheWorld();
  const auto name = [](const char* bench) {
    return std::string(bench) + "/iterations:3/repeats:3/manual_time";
  };
  return rovo::bench::RunWithRatios(argc, argv,
                                    {{name("BM_Kana"), name("BM_Iconv"), 3.0},
                                     {name("BM_Brf"), name("BM_Iconv"), 3.0},
                                     {name("BM_Check"), name("BM_Iconv"), 3.0},
                                     {name("BM_KanaMemory"), name("BM_BookBytes"), 2.0},
                                     {name("BM_BrfMemory"), name("BM_BookBytes"), 2.0},
                                     {name("BM_CheckMemory"), name("BM_BookBytes"), 2.0}});
}
