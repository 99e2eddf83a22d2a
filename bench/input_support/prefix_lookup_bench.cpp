// The input-support list filtered anew for a typed prefix (ordinal 4) with
// 100,000 phrases in the word file.
//
// Goal: median under 1 ms per filtering; as a ratio, within 0.1x the
// baseline measured in the same run: one scan of every phrase for the prefix,
// which is what a list without its sorted index would do on every key.
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "hintora/core/hintora_session.h"
#include "hintora_word_file.h"

namespace {

constexpr size_t kPhrases = 100000;

std::vector<std::string> MakePhrases() {
  std::mt19937 random(20);
  const std::string cells = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\"#;";
  std::vector<std::string> phrases;
  for (size_t i = 0; i < kPhrases; ++i) {
    std::string p(3 + random() % 12, 'A');
    for (char& c : p) c = cells[random() % cells.size()];
    phrases.push_back(p);
  }
  return phrases;
}

const std::vector<std::string>& Phrases() {
  static const std::vector<std::string> phrases = MakePhrases();
  return phrases;
}

// One short and one longer prefix per key typed, as while typing a word.
const std::vector<std::string>& Prefixes() {
  static const std::vector<std::string> prefixes = {"K", "KA", "\"", "\"B", "ST", "Q#", "M", "ZZ"};
  return prefixes;
}

hintora::HintoraSession& Session() {
  static hintora::HintoraSession* session = [] {
    char folder[] = "/tmp/hintora-bench-XXXXXX";
    const std::string path = std::string(mkdtemp(folder)) + "/Rovo.wrd";
    platform::FileError error;
    hintora::WriteWordFile(path, Phrases(), error);
    auto* s = new hintora::HintoraSession(path, nullptr);
    s->Show("");
    unlink(path.c_str());
    rmdir(folder);
    return s;
  }();
  return *session;
}

void BM_FilterSortedList(benchmark::State& state) {
  hintora::HintoraSession& session = Session();
  if (session.phrases().size() < kPhrases * 9 / 10) state.SkipWithError("phrases not loaded");
  size_t i = 0;
  for (auto _ : state) {
    session.Filter(Prefixes()[i++ % Prefixes().size()]);
    benchmark::DoNotOptimize(session.rows().data());
  }
}
BENCHMARK(BM_FilterSortedList)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_ScanEveryPhrase(benchmark::State& state) {
  const std::vector<std::string>& phrases = Phrases();
  std::vector<std::string> rows;
  size_t i = 0;
  for (auto _ : state) {
    const std::string& prefix = Prefixes()[i++ % Prefixes().size()];
    rows.clear();
    for (const std::string& p : phrases) {
      if (p.starts_with(prefix) && rows.size() < hintora::kMaxShownRows) rows.push_back(p);
    }
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_ScanEveryPhrase)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunWithRatios(
      argc, argv,
      {rovo::bench::Under("BM_FilterSortedList/repeats:7", 1, "ms"),
       {"BM_FilterSortedList/repeats:7", "BM_ScanEveryPhrase/repeats:7", 0.1}});
}
