/*
 * Unsaved books are packed into VKA files in a folder of the user's own and offered back later.
 * RecoveryPathFor ties the two halves together: writing and offering both derive the copy's name
 * from the book's path, so no index is kept. A book without a path is named by process instead,
 * and its copy is found by scanning the folder for a writer that has ended. Both offers finish in
 * OfferCopy, which loads the copy over the caller's document and decides whether the copy is
 * deleted.
 */
#include "rovo/core/document/recovery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/folder_files.h"
#include "platform/process_paths.h"
#include "platform/safe_file.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/document/vka_format.h"

namespace rovo {
namespace {

// The result becomes part of file names on disk, so changing either constant would leave existing
// copies unfound. Bytes are taken as unsigned so that those above 0x7F are not sign-extended; the
// product wraps at 64 bits.
uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Answers every question of a load with nothing shown: the load's own
// errors have no place in the middle of another load.
class Quiet : public MessageHost {
 public:
  // A copy that fails to load is therefore silent; OfferCopy learns of it only from the false
  // result.
  MessageAnswer Show(const MessageRequest&) override { return MessageAnswer::kOk; }
};

}  // namespace

// Even asking for a path creates the folder. "recovery/" is joined without a separator, so
// StateFolder() has to end in a slash.
std::string RecoveryFolder() {
  std::string folder = platform::StateFolder() + "recovery/";
  platform::MakeFolders(folder, 0700);
  return folder;
}

std::string RecoveryPathFor(const std::string& book_path) {
  if (book_path.empty()) {
    return RecoveryFolder() + "untitled-" + std::to_string(platform::OwnPid()) + ".vka";
  }
  // Named by the file it belongs to, whatever name it was opened under.
  const std::string resolved = platform::ResolvedPath(book_path);
  // 16 zero-padded hex digits and the terminating NUL. The hash keeps /a/x.vka and /b/x.vka apart
  // although both names end in "-x.vka".
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(resolved)));
  return RecoveryFolder() + hash + "-" + NameOf(resolved);
}

std::string RecoveryBytes(const BrailleDocument& document, const CatalogRecord& catalog) {
  const DocumentLayout layout = document.Layout();
  std::string bytes = BuildVkaHeader(PackCatalog(catalog), document.PageCount(),
                                     {layout.cells_per_line, layout.lines_per_page});
  // Sized once: a book of 4,000 pages would otherwise be copied a dozen
  // times over as it grows.
  size_t size = bytes.size();
  // Counts at least two bytes a line plus CR LF, since an empty line is written as two blanks.
  // Lines of 0, 1 and 3 bytes count 4 + 4 + 5 = 13 where 12 are written: the estimate may run
  // over, never under.
  ForEachSavedLine(document,
                   [&](const std::string& line) { size += std::max<size_t>(line.size(), 2) + 2; });
  bytes.reserve(size);
  ForEachSavedLine(document, [&](const std::string& line) {
    bytes += line.empty() ? std::string_view("  ") : std::string_view(line);
    bytes += "\r\n";
  });
  return bytes;
}

bool WriteRecoveryBytes(const std::string& copy_path, const std::string& bytes) {
  platform::SafeFileWriter writer;
  return writer.Open(copy_path) && writer.Write(bytes) && writer.Commit();
}

bool WriteRecovery(const std::string& book_path, const BrailleDocument& document,
                   const CatalogRecord& catalog) {
  return WriteRecoveryBytes(RecoveryPathFor(book_path), RecoveryBytes(document, catalog));
}

// True also means there was nothing to keep. The modified mark is left as it was.
bool KeepUnsavedWork(const std::string& book_path, const BrailleDocument& document,
                     const CatalogRecord& catalog) {
  return !document.marks().modified || WriteRecovery(book_path, document, catalog);
}

namespace {

// The copy goes only after No or a successful restore. After any other answer, or a Yes whose load
// failed, it stays and can be offered again.
bool OfferCopy(const std::string& copy, const char* question, BrailleDocument& document,
               CatalogRecord& catalog, MessageHost& messages) {
  const MessageAnswer answer =
      messages.Show({question, kApplicationName, MessageIcon::kQuestion, MessageButtons::kYesNo});
  bool restored = false;
  if (answer == MessageAnswer::kYes) {
    Quiet quiet;
    restored = LoadDocument(copy, document, catalog, quiet);
    // The restored changes are not in the book's file and the copy is about to be removed; without
    // this mark KeepUnsavedWork would skip them.
    if (restored) document.marks().modified = true;
  }
  if (answer == MessageAnswer::kNo || restored) platform::RemoveFile(copy);
  return restored;
}

// The pid in "untitled-<pid>.vka"; nothing for any other name.
std::optional<pid_t> UntitledWriter(const std::string& name) {
  constexpr std::string_view kPrefix = "untitled-", kSuffix = ".vka";
  // The length test demands at least one character between prefix and suffix, so the subtraction
  // below cannot wrap.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const std::string digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Nine digits fit a 32-bit pid and keep std::stol from throwing; the digit test refuses the
  // signs and blanks it would accept. "untitled-4711.vka" gives 4711, "untitled-12a.vka" nothing.
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(digits));
}

}  // namespace

bool OfferRecovery(const std::string& book_path, BrailleDocument& document, CatalogRecord& catalog,
                   MessageHost& messages) {
  const std::string copy = RecoveryPathFor(book_path);
  if (!platform::FileExists(copy)) return false;
  return OfferCopy(copy, kRecoveryQuestion, document, catalog, messages);
}

bool OfferUntitledRecovery(BrailleDocument& document, CatalogRecord& catalog,
                           MessageHost& messages) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::optional<fs::directory_entry> newest;
  fs::file_time_type newest_time;
  for (fs::directory_iterator it(RecoveryFolder(), error), end; !error && it != end;
       it.increment(error)) {
    const fs::directory_entry& entry = *it;
    // A live editor's copy (written for the session manager) stays its own.
    auto writer = UntitledWriter(entry.path().filename().string());
    if (!writer || *writer == platform::OwnPid() || !platform::WriterIsGone(*writer)) continue;
    // Separate from the loop's own error, so a file that vanishes during the scan is skipped
    // without ending it.
    std::error_code unreadable;
    if (!entry.is_regular_file(unreadable)) continue;
    const fs::file_time_type time = entry.last_write_time(unreadable);
    if (unreadable) continue;
    // Only one copy is offered per call; older ones stay in the folder for later starts.
    if (!newest || time > newest_time) {
      newest = entry;
      newest_time = time;
    }
  }
  if (!newest) return false;
  return OfferCopy(newest->path().string(), kUntitledRecoveryQuestion, document, catalog, messages);
}

}  // namespace rovo
