/*
 * Cuts the lines of a VKA file into pages and joins a range of those pages into BRF bytes again.
 * LoadBook sets the page length once, and BrfOfRange pads with that same length, so WriteBrf can
 * find the page breaks from a flat list of lines. On failure the functions fill the caller's
 * reason and return an empty optional or false; on success the reason keeps whatever it held
 * before.
 */
#include "companions/rorerev/core/braille_book.h"

#include <algorithm>
#include <iterator>

#include "platform/safe_file.h"
#include "protocols/print_handover.h"
#include "rovo/core/export/brf.h"
#include "rovo/core/export/vka_book.h"
#include "rovo/core/files/file_command_names.h"

namespace rorerev {

std::optional<BrailleBook> LoadBook(const std::string& path, unsigned lines_per_page,
                                    std::string& reason) {
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    reason = "ファイルを開けません: " + path;
    return std::nullopt;
  }
  rovo::VkaBook vka;
  if (!rovo::ParseVkaBook(bytes, vka)) {
    reason = "点字のファイル（VKA）ではありません: " + path;
    return std::nullopt;
  }
  BrailleBook book;
  book.cells_per_line = vka.layout.cells_per_line;
  // An override counts only from 2 to 99; 0, 1 or 100 falls back to the header's value.
  book.lines_per_page =
      lines_per_page >= 2 && lines_per_page <= 99 ? lines_per_page : vka.layout.lines_per_page;
  std::vector<std::string> lines = rovo::RawVkaLines(vka.body);
  book.pages.reserve(lines.size() / book.lines_per_page + 1);
  for (size_t i = 0; i < lines.size(); i += book.lines_per_page) {
    BraillePage page;
    const size_t end = std::min(lines.size(), i + book.lines_per_page);
    page.lines.assign(std::make_move_iterator(lines.begin() + static_cast<long>(i)),
                      std::make_move_iterator(lines.begin() + static_cast<long>(end)));
    book.pages.push_back(std::move(page));
  }
  // A body without lines still gives one blank page, so that page 1 can be indexed in BrfOfRange.
  if (book.pages.empty()) book.pages.emplace_back();
  return book;
}

PageRange ClampRange(const BrailleBook& book, PageRange range) {
  const size_t last = std::max<size_t>(book.pages.size(), 1);
  range.from = std::clamp<size_t>(range.from, 1, last);
  // The lower bound is the start already clamped, so a reversed range 5 to 2 in a ten-page book
  // becomes 5 to 5.
  range.to = std::clamp<size_t>(range.to, range.from, last);
  return range;
}

std::optional<std::string> BrfOfRange(const BrailleBook& book, PageRange range,
                                      std::string& reason) {
  range = ClampRange(book, range);
  std::vector<std::string> lines;
  for (size_t p = range.from; p <= range.to; ++p) {
    const BraillePage& page = book.pages[p - 1];
    lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    // A short last page still ends where a page ends.
    if (p < range.to) lines.resize(lines.size() + book.lines_per_page - page.lines.size());
  }
  std::string out;
  rovo::BrfFault fault;
  if (!rovo::WriteBrf(lines, book.lines_per_page, out, fault)) {
    // The fault's page counts within the range: page 2 of a range starting at 5 is reported as 6.
    reason = "BRF に変換できません（" + std::to_string(range.from + fault.page - 1) + " ページ " +
             std::to_string(fault.line) + " 行）: " + fault.reason;
    return std::nullopt;
  }
  return out;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& reason) {
  platform::SafeFileWriter writer;
  if (writer.Open(path) && writer.Write(bytes) && writer.Commit()) return true;
  reason = platform::FileErrorMessage(path, writer.error());
  return false;
}

bool IsEditorPrintCopy(const std::string& path) {
  const std::string folder = rovo::PrintCopyFolder();
  if (path.compare(0, folder.size(), folder) != 0) return false;
  const std::string name = path.substr(folder.size());
  // The last test keeps out files in subfolders, whose remaining name may otherwise match at both
  // ends.
  return name.starts_with(protocols::print_handover::kCopyPrefix) &&
         name.ends_with(protocols::print_handover::kCopyExtension) &&
         name.find('/') == std::string::npos;
}

}  // namespace rorerev
