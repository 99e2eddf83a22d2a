// rovoconv kana: the editor's kana export, with every field of the stored
// record open to an option.
#include <map>

#include "rovo/core/export/kana_text.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "tools/rovoconv/arguments.h"
#include "tools/rovoconv/commands.h"

namespace rovoconv {
namespace {

using rovo::KanaExportRecord;

// The on/off options and the field each sets.
const std::map<std::string, std::pair<bool KanaExportRecord::*, bool>>& Switches() {
  // Built on the first call and kept, with one row per spelling: the member to set and the value
  // to put there. --line-breaks stores false, because its field no_line_breaks has the opposite
  // sense.
  static const std::map<std::string, std::pair<bool KanaExportRecord::*, bool>> kSwitches = {
      {"--page-lines", {&KanaExportRecord::page_lines, true}},
      {"--no-page-lines", {&KanaExportRecord::page_lines, false}},
      {"--line-numbers", {&KanaExportRecord::line_numbers, true}},
      {"--no-line-numbers", {&KanaExportRecord::line_numbers, false}},
      {"--blank-square", {&KanaExportRecord::blank_as_square, true}},
      {"--no-blank-square", {&KanaExportRecord::blank_as_square, false}},
      {"--dictionary", {&KanaExportRecord::dictionary_form, true}},
      {"--no-dictionary", {&KanaExportRecord::dictionary_form, false}},
      {"--trim", {&KanaExportRecord::trim, true}},
      {"--no-trim", {&KanaExportRecord::trim, false}},
      {"--empty-as-two-blanks", {&KanaExportRecord::empty_as_two_blanks, true}},
      {"--no-empty-as-two-blanks", {&KanaExportRecord::empty_as_two_blanks, false}},
      {"--long-vowel-u", {&KanaExportRecord::long_vowel_as_u, true}},
      {"--no-long-vowel-u", {&KanaExportRecord::long_vowel_as_u, false}},
      {"--no-line-breaks", {&KanaExportRecord::no_line_breaks, true}},
      {"--line-breaks", {&KanaExportRecord::no_line_breaks, false}},
  };
  return kSwitches;
}

// The switch names come from the table, so a new row there is accepted without a change here. A
// new option with a value has to be added both here and in ApplyOptions.
OptionNames KanaOptionNames() {
  OptionNames names{{"--all"}, {"--from", "--to", "--voicing", "--page-line-processing"}};
  for (const auto& entry : Switches()) names.switches.insert(entry.first);
  return names;
}

// from and to stay empty when not given, which is how ResolveRange tells a page from the command
// line from a stored one.
struct KanaRequest {
  KanaExportRecord record;
  bool page_line_processing = false;
  std::optional<int> from, to;
  bool all = false;
};

// Applies the options over the stored values; false after a usage error.
bool ApplyOptions(const Arguments& parsed, KanaRequest& request, Console& console, int& status) {
  // Options are applied in the order given, so the later of a pair wins: "--trim --no-trim" leaves
  // trim false.
  for (const auto& [name, value] : parsed.options) {
    if (auto it = Switches().find(name); it != Switches().end()) {
      // The table entry is a member pointer and a value: --no-trim writes false into
      // request.record.trim.
      request.record.*(it->second.first) = it->second.second;
    } else if (name == "--all") {
      request.all = true;
    } else if (name == "--from" || name == "--to") {
      std::optional<int> page = ParseNumber(value);
      if (!page || *page < 1) {
        status = UsageError(console, name + " には 1 以上のページ番号を指定してください");
        return false;
      }
      (name == "--from" ? request.from : request.to) = page;
    } else if (name == "--voicing") {
      std::optional<int> form = ParseNumber(value);
      if (!form || *form > 2) {
        status = UsageError(console, "--voicing は 0, 1, 2 のどれかです");
        return false;
      }
      request.record.voicing_form = *form;
    } else if (std::optional<bool> on = ParseOnOff(value)) {
      request.page_line_processing = *on;
    } else {
      status = UsageError(console, "--page-line-processing は on か off です");
      return false;
    }
  }
  // Tested after the loop, so the combination is refused in whichever order the options stand.
  if (request.all && (request.from || request.to)) {
    status = UsageError(console, "--all と --from/--to は一緒に使えません");
    return false;
  }
  return true;
}

// The range to write: the options', else the stored one. False after saying
// why it does not fit the book.
bool ResolveRange(KanaRequest& request, size_t pages, const std::string& path, Console& console) {
  // Either page option replaces the stored range as a whole: in a book of 10 pages, --from 4 means
  // 4 to 10 and --to 3 means 1 to 3, whatever is stored. Without them, a stored start below 1
  // becomes the first page and a stored end below 1 the last.
  KanaExportRecord& record = request.record;
  if (request.all) {
    record.all_pages = true;
  } else if (request.from || request.to) {
    record.all_pages = false;
    record.from_page = request.from.value_or(1);
    record.to_page = request.to.value_or(static_cast<int>(pages));
  } else if (!record.all_pages) {
    if (record.from_page < 1) record.from_page = 1;
    if (record.to_page < 1) record.to_page = static_cast<int>(pages);
  }
  if (record.all_pages) return true;
  // from_page is at least 1 by now, so the cast can't turn a negative number into a huge one. An
  // end past the book is not refused here: of 10 pages, 8 to 20 passes and 11 to 20 does not.
  if (static_cast<size_t>(record.from_page) > pages) {
    Failure(console, path + ": " + std::to_string(record.from_page) + "ページはデータの外です（全" +
                         std::to_string(pages) + "ページ）");
    return false;
  }
  if (record.to_page < record.from_page) {
    Failure(console, "開始ページは終了ページ以下の値にしてください。");
    return false;
  }
  return true;
}

}  // namespace

int KanaCommand(const Args& args, Console& console) {
  std::string error;
  std::optional<Arguments> parsed = SplitArguments(args, KanaOptionNames(), error);
  // When splitting failed, error already holds the reason; when only the number of files is wrong
  // it is filled here, so the next line serves both cases.
  if (parsed && parsed->files.size() != 2) error = "入力と出力のファイルを指定してください";
  if (!parsed || parsed->files.size() != 2) return UsageError(console, error);

  rovo::OptionStore options;
  KanaRequest request;
  // The stored record and setting are loaded first, because ApplyOptions changes only what an
  // option names.
  request.record = KanaExportRecord::FromStored(options.KanaExportRecord());
  request.page_line_processing = options.PageLineProcessing() == 1;
  int status = kOk;
  if (!ApplyOptions(*parsed, request, console, status)) return status;

  const std::string& in = parsed->files[0];
  if (!OutputAllowed(in, parsed->files[1], console)) return kFailed;
  std::string bytes;
  rovo::VkaBook book;
  if (!ReadBook(in, bytes, book, console)) return kFailed;
  rovo::ViewLines body, page_lines;
  rovo::DocumentLayout layout{book.layout.cells_per_line, book.layout.lines_per_page,
                              request.page_line_processing, 1};
  rovo::SplitVkaLineViews(book.body, layout.lines_per_page, layout.page_line_processing, body,
                          page_lines);
  // A book without lines opens in the editor as an empty one.
  if (body.empty() && page_lines.empty()) {
    // Adds three lines of two blanks. With page line processing on, the first goes to page_lines
    // and two to body; with it off, all three go to body. This has to come before the pages are
    // counted for ResolveRange.
    for (int i = 0; i < 3; ++i)
      (i == 0 && layout.page_line_processing ? page_lines : body).Add("  ", {});
  }
  rovo::BookLines lines{body, page_lines, layout};
  if (!ResolveRange(request, lines.PageCount(), in, console)) return kFailed;

  rovo::KanaTranslator translator(options);
  Output output(parsed->files[1], console);
  // For kOutsideBook the command returns without Finish, so an output file is not committed. A
  // failed write is left to Finish, which prints the reason and makes the status kFailed.
  rovo::KanaTextOutcome outcome =
      rovo::WriteKanaText(lines, request.record, translator,
                          [&](std::string_view piece) { return output.Write(piece); });
  if (outcome == rovo::KanaTextOutcome::kOutsideBook) {
    return Failure(
        console, in + ": " + std::to_string(request.record.from_page) + "ページの頁行がありません");
  }
  return output.Finish() ? kOk : kFailed;
}

}  // namespace rovoconv
