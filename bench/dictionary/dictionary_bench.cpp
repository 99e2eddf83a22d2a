// External file search over 200 generated books of 100 pages each, against
// reading the same files from a warm cache and translating every line with
// the editor's translator; and, for information, one look-up and one word
// division once the dictionary is open.
#include <filesystem>
#include <fstream>

#include "bench/support/ratio_report.h"
#include "bench/translation/braille_corpus.h"
#include "companions/rovodic/core/external_search.h"
#include "companions/rovodic/core/tests/book_maker.h"
#include "companions/rovodic/core/word_dictionary.h"
#include "companions/rovodic/core/word_division.h"
#include "platform/safe_file.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/settings/option_store.h"
#include "tests/support/sandbox.h"

namespace {

constexpr size_t kBooks = 200;
constexpr unsigned kPages = 100;
constexpr unsigned kPerPage = 22;
constexpr unsigned kWidth = 32;

struct Library {
  Library() {
    folder = sandbox.root() + "/books";
    std::filesystem::create_directories(folder);
    // Asks the corpus for 100 * 22 * 32 = 70,400 cells, which is 2,200 lines of 32. It is made
    // once; the books are copies that differ in the planted line.
    std::vector<std::string> lines =
        rovo::bench::BrailleCorpus::Lines(size_t{kPages} * kPerPage * kWidth, kWidth);
    for (size_t b = 0; b < kBooks; ++b) {
      std::vector<std::string> book(lines);
      // The place moves on by 37 lines from book to book and wraps at the end: book 0 has it at
      // index 0, book 3 at index 111. It replaces a line, so the length of the book stays the
      // same.
      book[(b * 37) % book.size()] = "[T\"U [3F0";  // ことば こーえん, once a book
      std::string path = folder + "/book" + std::to_string(b) + ".vka";
      paths.push_back(path);
      rovodic::testing::WriteBook(path, book, kPerPage);
    }
  }
  // Declared first, so it is built before the other members and destroyed after them.
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  std::string folder;
  std::vector<std::string> paths;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

void BM_ExternalSearch(benchmark::State& state) {
  Library& lib = TheLibrary();
  rovodic::ExternalSearch search(lib.options);
  for (auto _ : state) {
    rovodic::SearchReport report = search.Run({lib.folder}, u"こーえん");
    // A search that finds nothing must not pass as a fast one. The counter is set, not added to,
    // so it shows the hits of the last round.
    if (report.hits.empty()) state.SkipWithError("planted lines not found");
    state.counters["hits"] = static_cast<double>(report.hits.size());
  }
}
// UseRealTime judges by wall time and adds /real_time to the reported name, which the pair in main
// has to repeat.
BENCHMARK(BM_ExternalSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least a search must do: read every book and translate every line.
void BM_ReadAndTranslate(benchmark::State& state) {
  Library& lib = TheLibrary();
  rovo::KanaTranslator translator(lib.options);
  std::string bytes;
  std::u16string text;
  platform::FileError error;
  for (auto _ : state) {
    size_t characters = 0;
    for (const std::string& path : lib.paths) {
      platform::ReadWholeFile(path, bytes, error);
      // The lines start after the header. substr throws if the file is shorter than that.
      rovo::ForEachVkaLine(std::string_view(bytes).substr(rovo::kVkaHeaderSize),
                           [&](std::string&& line) {
                             text.clear();
                             characters += static_cast<size_t>(
                                 translator.Translate(line, text, rovo::TranslationForm::kReading));
                           });
    }
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_ReadAndTranslate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DictionaryLookUp(benchmark::State& state) {
  // The benchmark library may call this function several times to settle the number of rounds. The
  // static object and the loaded() test keep a successful load from being repeated, and loading
  // stays outside the timed loop.
  static rovodic::WordDictionary dictionary;
  std::string error;
  if (!dictionary.loaded() && !dictionary.Load(rovodic::kIpadicSourceFolder, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(dictionary.LookUp(u"こうえん"));
}
BENCHMARK(BM_DictionaryLookUp)->Unit(benchmark::kMicrosecond);

void BM_WordDivision(benchmark::State& state) {
  static rovodic::WordDivider divider;
  std::string error;
  if (!divider.open() && !divider.Open(rovodic::kMecabDictionaryFolder, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(divider.Divide("公園に行きました。"));
}
BENCHMARK(BM_WordDivision)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Writes the books before the first benchmark starts.
  TheLibrary();
  return rovo::bench::RunWithRatios(
      argc, argv, {{"BM_ExternalSearch/real_time", "BM_ReadAndTranslate/real_time", 2.0}});
}
