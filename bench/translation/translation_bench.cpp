// Throughput of braille to kana over 1,000,000 cells of realistic Japanese
// braille in 32-cell lines, against two baselines measured in the same run:
// liblouis back-translation (lou_backTranslateString, en-us-g2.ctb) of the
// same cells, line by line, and a plain 256-entry look-up table from bytes to
// 16-bit characters over the same cells.
//
// Goals: Translate in the screen form at least a tenth of the look-up
// table's throughput; CnvNABCCtoKANA within twice the time of Translate.
// liblouis, with an English table, does other work: its ratio is shown for
// information.
#include <liblouis/liblouis.h>

#include <array>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "bench/translation/braille_corpus.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo32.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kCells = 1000000;
constexpr size_t kWidth = 32;
constexpr const char* kLouisTable = "en-us-g2.ctb";

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = rovo::bench::BrailleCorpus::Lines(kCells, kWidth);
  return lines;
}

void CountCells(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCells));
}

// The NABCC character of each dot pattern (bit 0 = dot 1 .. bit 5 = dot 6).
constexpr std::string_view kNabccByDots =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

// liblouis reads the same cells as Unicode braille patterns.
std::vector<std::vector<widechar>> LouisLines() {
  std::array<widechar, 256> pattern{};
  for (size_t dots = 0; dots < 64; ++dots) {
    pattern[static_cast<uint8_t>(kNabccByDots[dots])] = static_cast<widechar>(0x2800 + dots);
  }
  std::vector<std::vector<widechar>> lines;
  for (const std::string& line : Lines()) {
    std::vector<widechar>& cells = lines.emplace_back();
    for (char c : line) cells.push_back(pattern[static_cast<uint8_t>(c)]);
  }
  return lines;
}

void BM_LiblouisBackTranslate(benchmark::State& state) {
  const std::vector<std::vector<widechar>> lines = LouisLines();
  std::vector<widechar> out(kWidth * 16);
  for (auto _ : state) {
    for (const std::vector<widechar>& line : lines) {
      int in_length = static_cast<int>(line.size());
      int out_length = static_cast<int>(out.size());
      if (!lou_backTranslateString(kLouisTable, line.data(), &in_length, out.data(), &out_length,
                                   nullptr, nullptr, 0)) {
        state.SkipWithError("liblouis cannot back-translate with en-us-g2.ctb");
        return;
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  CountCells(state);
}

void BM_LookupTable(benchmark::State& state) {
  std::string cells;
  for (const std::string& line : Lines()) cells += line;
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<char16_t>(0x3000 + b);
  std::u16string out(cells.size(), u'\0');
  for (auto _ : state) {
    const auto* in = reinterpret_cast<const uint8_t*>(cells.data());
    char16_t* o = out.data();
    for (size_t i = 0; i < cells.size(); ++i) o[i] = table[in[i]];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  CountCells(state);
}

// The window's use: one line at a time into a string it reuses.
void TranslateLines(benchmark::State& state, rovo::TranslationForm form, int separate_marks) {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  options.SetDakutenDisplay(separate_marks);
  rovo::KanaTranslator translator(options);
  std::u16string text;
  for (auto _ : state) {
    for (const std::string& line : Lines()) {
      text.clear();
      translator.Translate(line, text, form);
      benchmark::DoNotOptimize(text.data());
    }
  }
  CountCells(state);
}

void BM_TranslateScreen(benchmark::State& state) {
  TranslateLines(state, rovo::TranslationForm::kScreen, 0);
}
void BM_TranslateScreenSeparateMarks(benchmark::State& state) {
  TranslateLines(state, rovo::TranslationForm::kScreen, 1);
}
void BM_TranslateReading(benchmark::State& state) {
  TranslateLines(state, rovo::TranslationForm::kReading, 0);
}

void BM_CnvNABCCtoKANA(benchmark::State& state) {
  RovoLibInitialize();
  char* text = nullptr;
  for (auto _ : state) {
    for (const std::string& line : Lines()) {
      benchmark::DoNotOptimize(CnvNABCCtoKANA(line.c_str(), &text, 1));
    }
  }
  RovoLibTerminate();
  CountCells(state);
}

BENCHMARK(BM_LiblouisBackTranslate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateScreenSeparateMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateReading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CnvNABCCtoKANA)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Lines();  // build the corpus before anything is timed
  const int status = rovo::bench::RunWithRatios(
      argc, argv,
      {
          // liblouis time / Translate time: Translate's throughput in multiples of liblouis's.
          {"BM_LiblouisBackTranslate", "BM_TranslateScreen", 0},
          // Translate time / table time: at most 10, that is at least a tenth of the table.
          {"BM_TranslateScreen", "BM_LookupTable", 10.0},
          {"BM_CnvNABCCtoKANA", "BM_TranslateScreen", 2.0},
      });
  lou_free();
  return status;
}
