// rovoconv braille: a Japanese text into a new braille book.
#include "platform/file_error.h"
#include "platform/mecab_morphemes.h"
#include "platform/safe_file.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/transcription/braille_book.h"
#include "rovo/core/transcription/text_transcription.h"
#include "tools/rovoconv/arguments.h"
#include "tools/rovoconv/commands.h"

namespace rovoconv {
namespace {

// Standard input when the name is "-".
bool ReadText(const std::string& path, std::string& bytes, Console& console) {
  if (path != "-") return ReadInput(path, bytes, console);
  platform::FileError error;
  // A stream does not tell its length beforehand, so the read is capped: 256 << 20 is 268435456
  // bytes, or 256 MiB.
  constexpr size_t kLongestText = size_t{256} << 20;
  bool too_large = false;
  if (platform::ReadStreamAtMost("/dev/stdin", kLongestText, bytes, error, too_large)) return true;
  Failure(console, "標準入力が読めません: " + platform::FileErrorText(error));
  return false;
}

}  // namespace

// Options on the command line win over the stored settings, and the last of a repeated option
// counts: "--cells 30 --cells 32" gives 32. The text's encoding is checked before the dictionary
// is opened, and the book is written before the report, so a report that can't be printed still
// leaves the finished book.
int BrailleCommand(const Args& args, Console& console) {
  std::string error;
  std::optional<Arguments> parsed =
      SplitArguments(args, {{"--report"}, {"--cells", "--lines"}}, error);
  if (parsed && parsed->files.size() != 2) {
    return UsageError(console, "テキストと点字ファイルを指定してください");
  }
  if (!parsed) return UsageError(console, error);
  rovo::OptionStore options;
  int cells = options.CellsPerLine();
  int lines_per_page = options.LinesPerPage();
  bool report = false;
  for (const auto& [name, value] : parsed->options) {
    std::optional<int> n = ParseNumber(value);
    if (name == "--report") {
      report = true;
    } else if (name == "--cells") {
      if (!n || *n < 1 || *n > 99) return UsageError(console, "--cells は 1 から 99 までです");
      cells = *n;
    } else {
      // The names given to SplitArguments leave only --lines for this branch. A value ParseNumber
      // can't read, such as "abc", fails the same test as a number out of range.
      if (!n || *n < 2 || *n > 99) return UsageError(console, "--lines は 2 から 99 までです");
      lines_per_page = *n;
    }
  }
  // The options were checked in the loop, so only a stored value can fail here, and giving the
  // option gets past it: with 0 cells and 40 lines stored, "--cells 32" is enough.
  if (cells < 1 || cells > 99 || lines_per_page < 2 || lines_per_page > 99) {
    return UsageError(console,
                      "設定のマス数・行数が使えません: --cells と --lines を指定してください");
  }
  const std::string& in = parsed->files[0];
  if (!OutputAllowed(in, parsed->files[1], console)) return kFailed;
  std::string text;
  if (!ReadText(in, text, console)) return kFailed;
  if (rovo::transcription::DecodeText(text) == rovo::transcription::TextEncoding::kUnknown) {
    return Failure(console, in + ": " + rovo::transcription::kUnknownEncodingText);
  }
  platform::MecabMorphemes mecab;
  if (!mecab.Open(platform::kIpadicFolder, error)) return Failure(console, error);

  const bool page_lines = options.PageLineProcessing() == 1;
  std::vector<std::string> body;
  // The lines go to body one by one as they are made; the returned result is kept for its doubts,
  // which the report needs.
  rovo::transcription::Transcription result = rovo::transcription::TranscribeText(
      text, mecab, static_cast<unsigned>(cells),
      [&](std::string&& line) { body.push_back(std::move(line)); });
  text = {};  // the text's memory is given back before the book is built
  const rovo::VkaLayout layout{static_cast<unsigned>(cells), static_cast<unsigned>(lines_per_page)};
  std::string book = rovo::transcription::VkaBookBytes(std::move(body), layout, page_lines);
  if (!WriteOutput(parsed->files[1], book, console)) return kFailed;
  if (report) {
    std::string listing =
        rovo::transcription::DoubtReport(result.doubts, layout.lines_per_page, page_lines);
    if (!console.Out(listing)) return Failure(console, "標準出力に書き込めません");
  }
  return kOk;
}

}  // namespace rovoconv
