/*
 * Converts between VKA books and BRF, checks a book for faults and lists its catalog, and supplies
 * the reading, writing and message helpers these commands run on. A converting command splits its
 * arguments, asks OutputAllowed, reads the input and passes the result to an Output, whose Finish
 * must be called for a file to be committed. Output remembers a failed write until Finish, so
 * callers may ignore what Write returns. ReadInput, ReadBook, OutputAllowed and Finish print their
 * own message before returning false, so the caller only has to end with kFailed.
 */
#include "tools/rovoconv/commands.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/file_error.h"
#include "platform/output_file.h"
#include "platform/safe_file.h"
#include "rovo/core/catalog/catalog_text.h"
#include "rovo/core/check/check_list.h"
#include "rovo/core/editing/edit_support.h"
#include "rovo/core/export/brf.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/settings/option_store.h"
#include "tools/rovoconv/arguments.h"

namespace rovoconv {

std::string FaultText(const std::string& path, const rovo::BrfFault& fault) {
  return path + ": " + rovo::FaultPlaceText(fault);
}

namespace {

// Splits the arguments; nothing after a usage error.
std::optional<Arguments> Split(const Args& args, const OptionNames& names, size_t files,
                               Console& console, int& status) {
  std::string error;
  std::optional<Arguments> parsed = SplitArguments(args, names, error);
  // A wrong number of files is given the same form as a splitting error, a text in error and an
  // empty parsed, so that one line below reports both. status is written only then, and callers
  // return it only when nothing came back.
  if (parsed && parsed->files.size() != files) {
    error = "ファイルを " + std::to_string(files) + " つ指定してください";
    parsed.reset();
  }
  if (!parsed) status = UsageError(console, error);
  return parsed;
}

}  // namespace

// Returns the status so that a command can end with this call; the helpers that return bool drop
// it and return false themselves.
int Failure(Console& console, const std::string& text) {
  console.Err("rovoconv: " + text + "\n");
  return kFailed;
}

int UsageError(Console& console, const std::string& text) {
  console.Err("rovoconv: " + text + "\n使い方は rovoconv --help で表示されます\n");
  return kBadUsage;
}

std::optional<bool> ParseOnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

bool ReadInput(const std::string& path, std::string& bytes, Console& console) {
  platform::FileError error;
  if (platform::ReadWholeFile(path, bytes, error)) return true;
  Failure(console, path + ": " +
                       (platform::IsSpecialFile(path) ? platform::kInputNotRegularText
                                                      : platform::FileErrorText(error)));
  return false;
}

bool ReadBook(const std::string& path, std::string& bytes, rovo::VkaBook& book, Console& console) {
  if (!ReadInput(path, bytes, console)) return false;
  // Tested before parsing, so that a file too short for the header gets its own message; a failure
  // of ParseVkaBook is then reported as a wrong cell or line count.
  if (bytes.size() < rovo::kVkaHeaderSize) {
    Failure(console, path + ": VKAファイルではありません（" + std::to_string(rovo::kVkaHeaderSize) +
                         "バイトのヘッダーがありません）");
    return false;
  }
  if (!rovo::ParseVkaBook(bytes, book)) {
    Failure(console, path + ": ヘッダーのマス数・行数が正しくありません");
    return false;
  }
  return true;
}

bool OutputAllowed(const std::string& in, const std::string& out, Console& console) {
  const std::string refusal = platform::OutputRefusal(in, out);
  if (refusal.empty()) return true;
  Failure(console, out + ": " + refusal);
  return false;
}

Output::Output(const std::string& path, Console& console) : path_(path), console_(console) {
  // A failed open is only noted here, as a constructor has no status to return. Write then does
  // nothing, and Finish prints the reason.
  if (path_ != "-") failed_ = !writer_.Open(path_);
}

// The first failure sticks and later pieces are not tried, so a file with a gap in it can't reach
// Commit.
bool Output::Write(std::string_view bytes) {
  if (failed_) return false;
  failed_ = path_ == "-" ? !console_.Out(bytes) : !writer_.Write(bytes);
  return !failed_;
}

bool Output::Finish() {
  if (path_ == "-") {
    if (!failed_) return true;
    Failure(console_, "標準出力に書き込めません");
    return false;
  }
  // Commit is skipped after a failed write. A command that gives up returns without calling
  // Finish, which leaves the file uncommitted.
  if (!failed_ && writer_.Commit()) return true;
  Failure(console_, path_ + ": " + platform::FileErrorText(writer_.error()));
  return false;
}

bool WriteOutput(const std::string& path, std::string_view bytes, Console& console) {
  Output output(path, console);
  output.Write(bytes);
  return output.Finish();
}

int BrfCommand(const Args& args, Console& console) {
  int status = kOk;
  std::optional<Arguments> parsed = Split(args, {}, 2, console, status);
  if (!parsed) return status;
  const std::string& in = parsed->files[0];
  if (!OutputAllowed(in, parsed->files[1], console)) return kFailed;
  std::string bytes;
  rovo::VkaBook book;
  if (!ReadBook(in, bytes, book, console)) return kFailed;
  const std::vector<std::string_view> lines = rovo::RawVkaLineViews(book.body);
  rovo::BrfFault fault;
  Output output(parsed->files[1], console);
  // WriteBrf can stop for two reasons. A filled fault.reason means the input is bad and is
  // reported just below; an empty one is left to Finish, which reports a failed write.
  const bool written = rovo::WriteBrf(
      rovo::LinesOf(lines), book.layout.lines_per_page,
      [&](std::string_view piece) { return output.Write(piece); }, fault);
  // A byte that is no cell stops the command before anything is written.
  if (!written && !fault.reason.empty()) return Failure(console, FaultText(in, fault));
  return output.Finish() ? kOk : kFailed;
}

int VkaCommand(const Args& args, Console& console) {
  int status = kOk;
  std::optional<Arguments> parsed =
      Split(args, {{"--wrap"}, {"--cells", "--lines"}}, 2, console, status);
  if (!parsed) return status;
  rovo::PefReading given;  // 0: not given
  for (const auto& [name, value] : parsed->options) {
    std::optional<int> n = ParseNumber(value);
    if (name == "--wrap") {
      given.wrap = true;
    } else if (name == "--cells") {
      if (!n || *n < 1 || *n > 99) return UsageError(console, "--cells は 1 から 99 までです");
      given.cells = static_cast<unsigned>(*n);
    } else {
      if (!n || *n < 2 || *n > 99) return UsageError(console, "--lines は 2 から 99 までです");
      given.lines_per_page = static_cast<unsigned>(*n);
    }
  }
  const std::string& in = parsed->files[0];
  if (!OutputAllowed(in, parsed->files[1], console)) return kFailed;
  // A PEF input leaves here, before the stored settings are read, so a zero in given reaches
  // PefToVka still meaning "not given".
  if (rovo::HasPefExtension(in)) return PefToVka(in, parsed->files[1], given, console);
  std::string bytes;
  if (!ReadInput(in, bytes, console)) return kFailed;
  // A paged BRF says its own page length.
  rovo::OptionStore options;
  int cells = given.cells ? static_cast<int>(given.cells) : options.CellsPerLine();
  int lines_per_page = options.LinesPerPage();
  // The page length comes from --lines, else from the file, else from the stored setting when
  // BrfLinesPerPage returns 0. A file with 1 line a page is raised to 2, the least accepted, and
  // one with 100 is refused.
  if (given.lines_per_page) {
    lines_per_page = static_cast<int>(given.lines_per_page);
  } else if (unsigned file_lines = rovo::BrfLinesPerPage(bytes); file_lines > 0) {
    if (file_lines > 99) {
      return Failure(
          console, in + ": 1ページが 99 行を超えています（" + std::to_string(file_lines) + "行）");
    }
    lines_per_page = static_cast<int>(std::max(file_lines, 2u));
  }
  if (cells < 1 || cells > 99 || lines_per_page < 2 || lines_per_page > 99) {
    return UsageError(console,
                      "設定のマス数・行数が使えません: --cells と --lines を指定してください");
  }
  std::vector<std::string> lines;
  rovo::BrfFault fault;
  auto width = static_cast<unsigned>(cells);
  auto per_page = static_cast<unsigned>(lines_per_page);
  if (!rovo::ReadBrf(bytes, width, per_page, lines, fault, given.wrap)) {
    return Failure(console, FaultText(in, fault));
  }
  std::string vka =
      rovo::BuildVkaFile(std::string(rovo::kCatalogBlockSize, ' '), lines, {width, per_page});
  return WriteOutput(parsed->files[1], vka, console) ? kOk : kFailed;
}

// Ends with kFailed both when faults are found and when reading or writing fails, so a caller
// can't tell these apart by the status alone.
int CheckCommand(const Args& args, Console& console) {
  int status = kOk;
  std::optional<Arguments> parsed =
      Split(args, {{}, {"--page-line-processing", "--level"}}, 1, console, status);
  if (!parsed) return status;
  rovo::OptionStore options;
  bool page_lines = options.PageLineProcessing() == 1;
  int level = options.DataCheckLevel();
  for (const auto& [name, value] : parsed->options) {
    if (name == "--level") {
      std::optional<int> n = ParseNumber(value);
      if (!n || *n > 2) return UsageError(console, "--level は 0, 1, 2 のどれかです");
      level = *n;
    } else if (std::optional<bool> on = ParseOnOff(value)) {
      page_lines = *on;
    } else {
      return UsageError(console, "--page-line-processing は on か off です");
    }
  }
  const std::string& in = parsed->files[0];
  std::string bytes;
  rovo::VkaBook book;
  if (!ReadBook(in, bytes, book, console)) return kFailed;
  rovo::ViewLines body, page_line_list;
  rovo::SplitVkaLineViews(book.body, book.layout.lines_per_page, page_lines, body, page_line_list);
  rovo::DocumentLayout layout{book.layout.cells_per_line, book.layout.lines_per_page, page_lines,
                              1};
  // The report goes out as it is found, a block at a time.
  constexpr size_t kBlock = 1 << 16;
  Output output("-", console);
  std::string report;
  bool faults = false;
  rovo::ForEachFault(body, page_line_list, layout, level, [&](const rovo::CheckFault& fault) {
    faults = true;
    size_t line = fault.document_line;
    size_t per_page = layout.lines_per_page;
    std::optional<size_t> b = rovo::BodyOfLine(layout, line);
    // A line without a place in body is a page line; page_line_list is indexed by page, hence the
    // division.
    const std::string_view text = b ? body[*b] : page_line_list[line / per_page];
    report += in;
    for (size_t n : {line / per_page + 1, line % per_page + 1, fault.column + 1}) {
      report += ':';
      report += std::to_string(n);
    }
    report += ": ";
    report.append(text);
    report += '\n';
    if (report.size() >= kBlock) {
      output.Write(report);
      report.clear();
    }
  });
  output.Write(report);
  if (!output.Finish()) return kFailed;
  return faults ? kFailed : kOk;
}

int CatalogCommand(const Args& args, Console& console) {
  int status = kOk;
  std::optional<Arguments> parsed = Split(args, {}, 1, console, status);
  if (!parsed) return status;
  std::string bytes;
  rovo::VkaBook book;
  if (!ReadBook(parsed->files[0], bytes, book, console)) return kFailed;
  rovo::CatalogRecord record = rovo::UnpackCatalog(book.catalog_block);
  std::string listing;
  for (size_t f = 0; f < record.fields.size(); ++f) {
    listing += rovo::kCatalogLabels[f];
    listing += '\t';
    // The field is trimmed as stored bytes and only then converted from Shift_JIS. Its label is
    // taken by the same index, so kCatalogLabels needs an entry for every field.
    listing += platform::SjisToUtf8(rovo::TrimCatalogField(record.fields[f]));
    listing += '\n';
  }
  if (!console.Out(listing)) return Failure(console, "標準出力に書き込めません");
  return kOk;
}

}  // namespace rovoconv
