// External file search: the text sought, by its reading, in every VKA book
// under the chosen folders. Books are read whole, translated line by line in
// the reading form and matched with katakana folded to hiragana. Folders are
// walked through symbolic links, each real folder once, so a link loop ends.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "rovo/core/translation/kana_translator.h"

namespace rovodic {

// A book larger than this is no VKA book the editor could have written.
inline constexpr size_t kMaxBookBytes = 64u << 20;
// Nor is one with more lines than 9999 pages hold, or a line this long (a
// line holds at most 99 cells): such a file is refused before it costs
// minutes of translation.
inline constexpr size_t kMostBookPages = 9999;
inline constexpr size_t kLongestLine = 256;
// The hits kept in all: a crafted book where every line matches would
// otherwise fill the memory with hits.
inline constexpr size_t kMostHits = 1000;
inline constexpr const char* kTooManyHitsText =
    "一致した行が多すぎるため、最初の 1000 行だけを示します。";

struct FileHit {
  std::string path;
  int page = 0;      // from 1
  int line = 0;      // within the page, from 1
  std::string kana;  // the line's reading, UTF-8
};

struct SearchReport {
  std::vector<FileHit> hits;
  size_t books_searched = 0;
  std::vector<std::string> problems;  // what could not be read, one line each
  bool cancelled = false;
};

// Every file named *.vka (any letter case) under the folders, in a stable
// order; folders that cannot be listed go to `problems`.
std::vector<std::string> ListBooks(const std::vector<std::string>& folders,
                                   std::vector<std::string>& problems);

class ExternalSearch {
 public:
  explicit ExternalSearch(rovo::OptionStore& options) : translator_(options) {}

  // `progress` is told after each book (done, total); returning false stops.
  SearchReport Run(const std::vector<std::string>& folders, const std::u16string& text,
                   const std::function<bool(size_t done, size_t total)>& progress = {});

  // One book's bytes; false when they are no VKA book.
  bool SearchBook(const std::string& path, std::string_view bytes, const std::u16string& text,
                  std::vector<FileHit>& hits);

 private:
  rovo::KanaTranslator translator_;
};

}  // namespace rovodic
