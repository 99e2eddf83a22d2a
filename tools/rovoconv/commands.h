// The rovoconv commands, and what they share: reading the input, writing
// the output (a file replaced only when complete, or standard output), and
// the messages on standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/safe_file.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/export/vka_book.h"
#include "tools/rovoconv/rovoconv.h"

namespace rovoconv {

using Args = std::vector<std::string>;

int KanaCommand(const Args& args, Console& console);
int BrfCommand(const Args& args, Console& console);
int VkaCommand(const Args& args, Console& console);
int CheckCommand(const Args& args, Console& console);
int CatalogCommand(const Args& args, Console& console);
int PefCommand(const Args& args, Console& console);
int BrailleCommand(const Args& args, Console& console);

// The vka command for a PEF file: how.cells, how.lines_per_page 0 when not given.
int PefToVka(const std::string& in, const std::string& out, const rovo::PefReading& how,
             Console& console);
// "IN: 3ページ 2行目 5マス目: reason", or "IN: reason" for the whole file.
std::string FaultText(const std::string& path, const rovo::BrfFault& fault);

// "rovoconv: text" on standard error; the status to end with.
int Failure(Console& console, const std::string& text);
int UsageError(Console& console, const std::string& text);

bool ReadInput(const std::string& path, std::string& bytes, Console& console);
// The file read as a VKA book; refused (and said why) when it is none.
bool ReadBook(const std::string& path, std::string& bytes, rovo::VkaBook& book, Console& console);
// Every command that writes a file asks this first: the output must not be
// the input, nor a device or FIFO. False after saying why.
bool OutputAllowed(const std::string& in, const std::string& out, Console& console);
// Where a command's result goes, written as it is made: a file replaced only
// when complete, or ("-") standard output.
class Output {
 public:
  Output(const std::string& path, Console& console);
  // False once a write has failed (said when Finish is called).
  bool Write(std::string_view bytes);
  // Commits the file; false, after saying why, when any write failed.
  bool Finish();

 private:
  std::string path_;
  Console& console_;
  platform::SafeFileWriter writer_;
  bool failed_ = false;
};

// "-": standard output.
bool WriteOutput(const std::string& path, std::string_view bytes, Console& console);

// "on" or "off".
std::optional<bool> ParseOnOff(const std::string& text);

}  // namespace rovoconv
