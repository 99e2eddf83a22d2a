#include "rovo/core/document/recovery.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/process_paths.h"
#include "platform/safe_file.h"
#include "rovo/core/document/rovomain.h"
#include "rovo/core/document/vka_format.h"

namespace rovo {
namespace {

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
  MessageAnswer Show(const MessageRequest&) override { return MessageAnswer::kOk; }
};

}  // namespace

std::string RecoveryFolder() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else {
    base = platform::HomeFolder() + "/.local/state";
  }
  std::string folder = base + "/rovo/recovery/";
  platform::MakeFolders(folder, 0700);
  return folder;
}

std::string RecoveryPathFor(const std::string& book_path) {
  if (book_path.empty()) {
    return RecoveryFolder() + "untitled-" + std::to_string(getpid()) + ".vka";
  }
  // Named by the file it belongs to, whatever name it was opened under.
  const std::string resolved = platform::ResolvedPath(book_path);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(resolved)));
  return RecoveryFolder() + hash + "-" + NameOf(resolved);
}

bool WriteRecovery(const std::string& book_path, const BrailleDocument& document,
                   const CatalogRecord& catalog) {
  const DocumentLayout layout = document.Layout();
  platform::SafeFileWriter writer;
  if (!writer.Open(RecoveryPathFor(book_path))) return false;
  writer.Write(BuildVkaHeader(PackCatalog(catalog), document.PageCount(),
                              {layout.cells_per_line, layout.lines_per_page}));
  ForEachSavedLine(document, [&](const std::string& line) {
    writer.Write(line.empty() ? std::string_view("  ") : std::string_view(line));
    writer.Write("\r\n");
  });
  return writer.Commit();
}

bool KeepUnsavedWork(const std::string& book_path, const BrailleDocument& document,
                     const CatalogRecord& catalog) {
  return !document.marks().modified || WriteRecovery(book_path, document, catalog);
}

bool OfferRecovery(const std::string& book_path, BrailleDocument& document, CatalogRecord& catalog,
                   MessageHost& messages) {
  const std::string copy = RecoveryPathFor(book_path);
  if (!platform::FileExists(copy)) return false;
  const MessageAnswer answer = messages.Show(
      {kRecoveryQuestion, kApplicationName, MessageIcon::kQuestion, MessageButtons::kYesNo});
  bool restored = false;
  if (answer == MessageAnswer::kYes) {
    Quiet quiet;
    restored = LoadDocument(copy, document, catalog, quiet);
    if (restored) document.marks().modified = true;
  }
  if (answer == MessageAnswer::kNo || restored) ::unlink(copy.c_str());
  return restored;
}

}  // namespace rovo
