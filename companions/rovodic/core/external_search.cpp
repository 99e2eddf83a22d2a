/*
 * Searches books for a text by its reading. Run collects the book names through ListBooks, reads
 * each file into one reused buffer and hands it to SearchBook, which appends matches to the shared
 * report. A file that can't be used adds a line to the problems and the search goes on; the hit
 * limit or a false from the progress callback ends it early. One translator serves all books, so
 * its state is reset for each.
 */
#include "companions/rovodic/core/external_search.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "companions/rovodic/core/kana_text.h"
#include "platform/codec.h"
#include "platform/safe_file.h"
#include "rovo/core/document/vka_format.h"

namespace rovodic {
namespace fs = std::filesystem;
namespace {

bool IsVkaName(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".vka";
}

// Gathers books depth first: a folder's own files in sorted order, then its subfolders. The seen
// set holds canonical paths and is shared by all chosen folders, so choosing both a folder and its
// parent lists each real folder once.
void Walk(const fs::path& folder, std::set<fs::path>& seen, std::vector<std::string>& books,
          std::vector<std::string>& problems) {
  std::error_code ec;
  fs::path real = fs::canonical(folder, ec);
  if (ec || !seen.insert(real).second) return;  // gone, or met before through a link
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    problems.push_back(folder.string() + ": フォルダが読めません。");
    return;
  }
  std::vector<fs::path> folders, files;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::directory_entry& entry = *it;
    std::error_code type_ec;
    // is_directory follows links, so a linked folder is walked too. A dangling link named *.vka
    // lands among the files and is reported later by Run.
    if (entry.is_directory(type_ec)) {
      folders.push_back(entry.path());
    } else if (IsVkaName(entry.path())) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the order of hits repeatable.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& f : files) books.push_back(f.string());
  for (const fs::path& f : folders) Walk(f, seen, books, problems);
}

}  // namespace

std::vector<std::string> ListBooks(const std::vector<std::string>& folders,
                                   std::vector<std::string>& problems) {
  std::set<fs::path> seen;
  std::vector<std::string> books;
  for (const std::string& folder : folders) Walk(folder, seen, books, problems);
  return books;
}

bool ExternalSearch::SearchBook(const std::string& path, std::string_view bytes,
                                const std::u16string& text, std::vector<FileHit>& hits) {
  rovo::VkaLayout layout;
  if (!rovo::ParseVkaLayout(bytes, layout)) return false;
  const std::string_view body = bytes.substr(rovo::kVkaHeaderSize);
  // With 2 lines a page the limit is 19998 lines, so a book of 19999 is refused.
  const size_t most_lines = kMostBookPages * layout.lines_per_page;
  size_t lines = 0;
  bool book_like = true;
  // A first pass only counts and measures, so a refused file adds no hits and costs no
  // translation. Once book_like is false, the remaining lines are no longer counted.
  rovo::ForEachVkaLine(body, [&](std::string&& line) {
    book_like = book_like && ++lines <= most_lines && line.size() <= kLongestLine;
  });
  if (!book_like) return false;
  translator_.ResetState();
  // Both sides are folded for the comparison, but the hit keeps the reading as translated.
  const std::u16string wanted = ToHiragana(text);
  size_t index = 0;
  rovo::ForEachVkaLine(body, [&](std::string&& line) {
    // hits is the list for the whole run, so the limit covers earlier books as well.
    if (hits.size() >= kMostHits) return;
    std::u16string reading;
    translator_.Translate(line, reading, rovo::TranslationForm::kReading);
    if (ToHiragana(reading).find(wanted) != std::u16string::npos) {
      hits.push_back({path, static_cast<int>(index / layout.lines_per_page) + 1,
                      static_cast<int>(index % layout.lines_per_page) + 1,
                      platform::Utf16ToUtf8(reading)});
    }
    ++index;
  });
  return true;
}

SearchReport ExternalSearch::Run(const std::vector<std::string>& folders,
                                 const std::u16string& text,
                                 const std::function<bool(size_t, size_t)>& progress) {
  SearchReport report;
  // find matches an empty string everywhere, so without this return every line would be a hit.
  if (text.empty()) return report;
  std::vector<std::string> books = ListBooks(folders, report.problems);
  std::string bytes;
  for (size_t i = 0; i < books.size(); ++i) {
    const std::string& path = books[i];
    std::error_code ec;
    platform::FileError error;
    // The type is tested before opening, since opening a pipe could block. file_size returns the
    // largest value on error, which also fails the limit.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kMaxBookBytes) {
      report.problems.push_back(path + ": 点字データのファイルではありません。");
    } else if (!platform::ReadWholeFile(path, bytes, error)) {
      report.problems.push_back(path + ": " + platform::FileErrorText(error));
    } else if (!SearchBook(path, bytes, text, report.hits)) {
      report.problems.push_back(path + ": 点字データのファイルではありません。");
    } else {
      ++report.books_searched;
    }
    if (report.hits.size() >= kMostHits) {
      report.problems.push_back(kTooManyHitsText);
      break;
    }
    if (progress && !progress(i + 1, books.size())) {
      report.cancelled = true;
      break;
    }
  }
  return report;
}

}  // namespace rovodic
