// Books out to and in from PEF: `rovoconv pef BOOK.vka OUT.pef` and the vka
// command for a .pef input.
#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "tools/rovoconv/arguments.h"
#include "tools/rovoconv/commands.h"

namespace rovoconv {

int PefCommand(const Args& args, Console& console) {
  std::string error;
  std::optional<Arguments> parsed = SplitArguments(args, {}, error);
  if (parsed && parsed->files.size() != 2) {
    // Dropping the parsed arguments sends a wrong file count down the same usage-error path as a
    // failed split, with its own text in error.
    parsed.reset();
    error = "ファイルを 2 つ指定してください";
  }
  if (!parsed) return UsageError(console, error);
  const std::string& in = parsed->files[0];
  // Asked before the book is read, so a refused output ends the command without any parsing.
  if (!OutputAllowed(in, parsed->files[1], console)) return kFailed;
  std::string bytes;
  rovo::VkaBook vka;
  if (!ReadBook(in, bytes, vka, console)) return kFailed;
  rovo::PefBook book{rovo::UnpackCatalog(vka.catalog_block), vka.layout,
                     rovo::RawVkaLines(vka.body)};
  std::string pef;
  rovo::BrfFault fault;
  // The whole PEF is built in memory first, so a fault in the book returns before WriteOutput is
  // reached and an existing output file stays as it was.
  if (!rovo::WritePef(book, pef, fault)) return Failure(console, FaultText(in, fault));
  return WriteOutput(parsed->files[1], pef, console) ? kOk : kFailed;
}

int PefToVka(const std::string& in, const std::string& out, const rovo::PefReading& how,
             Console& console) {
  std::string bytes;
  platform::FileError error;
  bool too_large = false;
  // A file over the limit is reported through too_large rather than error, so that flag has to be
  // looked at before a text is made from error.
  if (!platform::ReadFileAtMost(in, rovo::kMostPefBytes, bytes, error, too_large)) {
    if (too_large) {
      return Failure(console, in + ": ファイルが大きすぎます（" +
                                  std::to_string(rovo::kMostPefBytes >> 20) + "MB まで）");
    }
    return Failure(console, in + ": " + platform::FileErrorText(error));
  }
  rovo::PefBook book;
  rovo::BrfFault fault;
  if (!rovo::ReadPef(bytes, how, book, fault)) return Failure(console, FaultText(in, fault));
  // Lines, layout and catalog all come from the book that ReadPef filled in; the settings are not
  // consulted in this function.
  std::string vka = rovo::BuildVkaFile(rovo::PackCatalog(book.catalog), book.lines, book.layout);
  return WriteOutput(out, vka, console) ? kOk : kFailed;
}

}  // namespace rovoconv
