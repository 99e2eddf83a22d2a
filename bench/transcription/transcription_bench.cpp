// A novel-sized Japanese text (1 MB) to a braille book, against MeCab's own
// parse of the same text in the same run (goal: within 2x); one paragraph
// pasted as braille at the caret against its budget of 50 ms; and the peak
// heap of a 10 MB text, printed after the ratios.
#include <cstdio>

#include "bench/support/ratio_report.h"
#include "bench/transcription/print_corpus.h"
#include "platform/mecab_morphemes.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/transcription/braille_book.h"
#include "rovo/core/transcription/document_transcription.h"
#include "tests/support/heap_peak.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kNovel = 1 << 20;
constexpr size_t kLargeText = 10 << 20;
constexpr double kPasteBudgetSeconds = 0.050;
constexpr double kPeakGoal = 8.0;  // peak heap at most this many times the text

platform::MecabMorphemes& Mecab() {
  static platform::MecabMorphemes* mecab = [] {
    auto* m = new platform::MecabMorphemes;
    std::string error;
    if (!m->Open(platform::kIpadicFolder, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return m;
  }();
  return *mecab;
}

const std::string& Novel() {
  static const std::string text = rovo::bench::StoryText(kNovel);
  return text;
}

// MeCab is given the text a line at a time, as its command reads it.
template <typename Fn>
size_t SumOverLines(const std::string& text, Fn&& fn) {
  size_t sum = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    sum += fn(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  return sum;
}

void BM_MecabParse(benchmark::State& state) {
  const std::string& text = Novel();
  for (auto _ : state) {
    size_t morphemes =
        SumOverLines(text, [](std::string_view line) { return Mecab().ParseOnly(line); });
    if (morphemes == 0) state.SkipWithError("MeCab gave nothing");
    benchmark::DoNotOptimize(morphemes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MecabParse)->Unit(benchmark::kMillisecond)->UseRealTime();

// For information: MeCab with its own text output, as the mecab command.
void BM_MecabParseToText(benchmark::State& state) {
  const std::string& text = Novel();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SumOverLines(text, [](std::string_view line) { return Mecab().ParseToText(line); }));
  }
}
BENCHMARK(BM_MecabParseToText)->Unit(benchmark::kMillisecond)->UseRealTime();

// For information: the analyser's morphemes with their fields, no rules.
void BM_MorphemesOnly(benchmark::State& state) {
  const std::string& text = Novel();
  std::vector<platform::Morpheme> morphemes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SumOverLines(text, [&](std::string_view line) {
      Mecab().Analyse(line, morphemes);
      return morphemes.size();
    }));
  }
}
BENCHMARK(BM_MorphemesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextToBook(benchmark::State& state) {
  std::string text = Novel();
  for (auto _ : state) {
    std::vector<std::string> body;
    rovo::transcription::TranscribeText(
        text, Mecab(), 32, [&](std::string&& line) { body.push_back(std::move(line)); });
    std::string book = rovo::transcription::VkaBookBytes(std::move(body), {32, 22}, true);
    benchmark::DoNotOptimize(book.data());
    state.counters["book_bytes"] = static_cast<double>(book.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToBook)->Unit(benchmark::kMillisecond)->UseRealTime();

// One paragraph of about 400 characters pasted at the caret of a book.
void BM_PasteParagraph(benchmark::State& state) {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  rovo::BrailleDocument document(options);
  const std::string paragraph = rovo::bench::StoryText(1000).substr(0, Novel().find('\n'));
  struct Silent : rovo::MessageHost {
    rovo::MessageAnswer Show(const rovo::MessageRequest&) override {
      return rovo::MessageAnswer::kOk;
    }
  } messages;
  for (auto _ : state) {
    state.PauseTiming();
    document.InitEmpty();
    document.ResetView();  // the caret on the first body line
    state.ResumeTiming();
    std::vector<rovo::transcription::Doubt> doubts;
    if (!rovo::transcription::PasteTextAsBraille(paragraph, document, Mecab(), messages, doubts)) {
      state.SkipWithError("nothing pasted");
    }
  }
}
BENCHMARK(BM_PasteParagraph)->Unit(benchmark::kMillisecond)->UseRealTime();

// The paste's budget, as a baseline of its own.
void BM_PasteBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kPasteBudgetSeconds);
}
BENCHMARK(BM_PasteBudget)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

size_t peak_of_large_text = 0;

void BM_LargeTextPeakHeap(benchmark::State& state) {
  const std::string text = rovo::bench::StoryText(kLargeText);
  for (auto _ : state) {
    const size_t before = heap_peak::Mark();
    std::vector<std::string> body;
    rovo::transcription::TranscribeText(
        text, Mecab(), 32, [&](std::string&& line) { body.push_back(std::move(line)); });
    std::string book = rovo::transcription::VkaBookBytes(std::move(body), {32, 22}, true);
    benchmark::DoNotOptimize(book.data());
    // The text itself is outside the mark: what the transcription adds.
    peak_of_large_text = heap_peak::PeakSince(before);
  }
  state.counters["peak_bytes"] = static_cast<double>(peak_of_large_text);
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LargeTextPeakHeap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  const int status = rovo::bench::RunWithRatios(
      argc, argv,
      {{"BM_TextToBook/real_time", "BM_MecabParse/real_time", 2.0},
       {"BM_TextToBook/real_time", "BM_MecabParseToText/real_time", 0},
       {"BM_MorphemesOnly/real_time", "BM_MecabParse/real_time", 0},
       {"BM_PasteParagraph/real_time", "BM_PasteBudget/iterations:1/manual_time", 1.0}});
  if (peak_of_large_text == 0) return status;
  const double ratio = static_cast<double>(peak_of_large_text) / static_cast<double>(kLargeText);
  const bool met = ratio <= kPeakGoal;
  std::printf("  peak heap of a %zu MB text: %.1f MB = %.2f x the text (goal <= %.1f) %s\n",
              kLargeText >> 20, static_cast<double>(peak_of_large_text) / (1 << 20), ratio,
              kPeakGoal, met ? "met" : "NOT MET");
  return met ? status : 1;
}
